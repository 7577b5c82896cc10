#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace {

// What a title bar takes besides its text: the window icon and up to three
// buttons, with their margins.
constexpr int TitleBarExtras = 128;

// A message box is only as wide as its text, and the window manager cuts a
// longer caption short; widen the box so that the caption reads whole.
void MakeRoomForCaption(QMessageBox &box, const QString &caption)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Qt's box wraps its text at half the screen's width, but no wider than 500
// pixels with its icon and margins, and cuts short a word that still does
// not fit, such as a long text typed without blanks.
constexpr int WrapWidthLimit = 500;
constexpr int IconAndMargins = 100;

int TextWidth(const QMessageBox &box)
{
    return std::min(box.screen()->availableGeometry().width() / 2, WrapWidthLimit) - IconAndMargins;
}

}  // namespace

QString ElideOverlongText(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QStringList words = metrics.elidedText(line, Qt::ElideMiddle, MostRowsPerLine * width).split(QLatin1Char(' '));
        for (QString &word : words)
            word = metrics.elidedText(word, Qt::ElideMiddle, width);
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(ElideOverlongText(text, box.fontMetrics(), TextWidth(box)));
    box.setWindowModality(Qt::ApplicationModal);
    MakeRoomForCaption(box, caption);
    box.exec();
}
