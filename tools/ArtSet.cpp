/*
 * Make paints every card once at supersampled size and averages each picture down into the 1x and
 * 2x sheets. It then reduces both sheets to 5-bit channels, draws the icon at each size, and packs
 * five of the icons into a Windows icon. WriteTo saves the sheets and icons as PNG files and
 * writes the packed icon as is, stopping at the first file that fails.
 */
#include "ArtSet.h"

#include "CardArtist.h"
#include "CardGeometry.h"
#include "IcoWriter.h"
#include "IconArtist.h"
#include "Reduction.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPair>

namespace {

// The two classic sizes are painted in 16 colours, as Windows first drew
// its icons; every other size smoothly.
bool IsClassicSize(int size)
{
    return size == 16 || size == 32;
}

struct WindowsIconImage
{
    int size;
    IcoWriter::Storage storage;
};

// Largest first, as Windows lists them: the classic sizes for what expects
// them, true colour for today's screens and their scaling (48 and 64 pixels
// are 32 at 150 % and 200 %), and 256 pixels as PNG, as Windows stores it.
constexpr WindowsIconImage WindowsIconImages[] = {{256, IcoWriter::Storage::Png},
                                                  {64, IcoWriter::Storage::TrueColour},
                                                  {48, IcoWriter::Storage::TrueColour},
                                                  {32, IcoWriter::Storage::SixteenColours},
                                                  {16, IcoWriter::Storage::SixteenColours}};

}  // namespace

const QString ArtSet::SheetFile1x = QStringLiteral("cards-1x.png");
const QString ArtSet::SheetFile2x = QStringLiteral("cards-2x.png");
const QString ArtSet::WindowsIconFile = QStringLiteral("icons/QuillmereCardDrawer.ico");

const QList<int> &ArtSet::IconSizes()
{
    static const QList<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

QString ArtSet::IconFile(int size)
{
    return QStringLiteral("icons/QuillmereCardDrawer-%1.png").arg(size);
}

ArtSet ArtSet::Make()
{
    ArtSet art;
    const int width = CardGeometry::Width;
    const int height = CardGeometry::Height;
    // The cards form one column: 59 wide and 79 * 55 = 4345 high at 1x, and twice both at 2x.
    art.sheet1x = QImage(width, height * CardGeometry::Count, QImage::Format_RGB32);
    art.sheet2x = QImage(width * 2, height * 2 * CardGeometry::Count, QImage::Format_RGB32);
    QPainter painter1x(&art.sheet1x);
    QPainter painter2x(&art.sheet2x);
    for (int index = 0; index < CardGeometry::Count; ++index) {
        const QImage painted = CardArtist::Paint(index);
        // Averaging blocks of 8 gives the 1x sheet, and blocks of 8 / 2 = 4 give the 2x sheet,
        // both from the same painting.
        painter1x.drawImage(0, index * height, Reduction::Average(painted, CardGeometry::Supersampling));
        painter2x.drawImage(0, index * height * 2, Reduction::Average(painted, CardGeometry::Supersampling / 2));
    }
    // The painters are ended before the sheets are replaced by their reduced copies.
    painter1x.end();
    painter2x.end();
    art.sheet1x = Reduction::ToFiveBitChannels(art.sheet1x);
    art.sheet2x = Reduction::ToFiveBitChannels(art.sheet2x);

    for (const int size : IconSizes())
        art.icons.append(IsClassicSize(size) ? IconArtist::SixteenColour(size) : IconArtist::Smooth(size));
    QList<IcoWriter::Image> windowsImages;
    for (const auto &[size, storage] : WindowsIconImages)
        windowsImages.append({art.icons[IconSizes().indexOf(size)], storage});
    art.windowsIcon = IcoWriter::Encode(windowsImages);
    return art;
}

bool ArtSet::WriteTo(const QString &folder, QString &error) const
{
    const QDir root(folder);
    // mkpath also creates the folder itself, and it succeeds when both already exist.
    if (!root.mkpath(QStringLiteral("icons"))) {
        error = QStringLiteral("cannot create %1").arg(root.filePath(QStringLiteral("icons")));
        return false;
    }
    QList<QPair<QString, QImage>> images = {{SheetFile1x, sheet1x}, {SheetFile2x, sheet2x}};
    // This pairing relies on icons being in IconSizes order, as Make appends them.
    for (int i = 0; i < icons.size(); ++i)
        images.append({IconFile(IconSizes()[i]), icons[i]});
    for (const auto &[name, image] : images) {
        if (!image.save(root.filePath(name), "png")) {
            error = QStringLiteral("cannot write %1").arg(root.filePath(name));
            return false;
        }
    }
    QFile windowsIconFile(root.filePath(WindowsIconFile));
    // A short write counts as a failure, as does a failed open.
    if (!windowsIconFile.open(QIODevice::WriteOnly) || windowsIconFile.write(windowsIcon) != windowsIcon.size()) {
        error = QStringLiteral("cannot write %1").arg(windowsIconFile.fileName());
        return false;
    }
    return true;
}
