#include "platform/WindowsDialogFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>

#include <windows.h>

namespace {

QString DesktopMessageFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return {};
    return QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
}

// A face of its own, not an alias such as "MS Shell Dlg" that the font
// mapper may send anywhere.
bool Installed(const QString &face)
{
    return !face.isEmpty() && QFontInfo(QFont(face)).family().compare(face, Qt::CaseInsensitive) == 0;
}

}  // namespace

void UseWindowsDialogFont()
{
    // Should the desktop's face be missing, the sans-serif faces that Windows
    // has shipped since Vista, 2000 and 95; under Wine, Wine's own Tahoma or
    // the Linux desktop's usual faces.
    const QStringList faces{DesktopMessageFace(),         QStringLiteral("Segoe UI"),
                            QStringLiteral("Tahoma"),     QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Arial"),      QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")};
    for (const QString &face : faces) {
        if (Installed(face)) {
            QFont font = QApplication::font();
            font.setFamilies({face});
            // Drawn by DirectWrite, as Qt draws text at any scale above
            // 100 %. At 100 % Qt would take GDI, which draws a face that has
            // no hinting instructions of its own (Wine's Tahoma) in black and
            // white from 9 to 16 pixels and drops strokes below 11.
            font.setHintingPreference(QFont::PreferVerticalHinting);
            QApplication::setFont(font);
            QApplication::setFont(font, "QMessageBoxLabel");
            return;
        }
    }
}
