#include "FormFont.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Below this size the text would no longer be legible; better cut than unreadable.
constexpr int SmallestPixelSize = 8;

// Room that a button's bevel or a field's frame and margins take on each side.
constexpr int ButtonPadding = 4;
constexpr int FieldPadding = 4;

QString ShownText(const QString &caption)
{
    static const QRegularExpression accelerator(QStringLiteral("&(.)"));
    QString shown = caption;
    return shown.replace(accelerator, QStringLiteral("\\1"));
}

bool LineFits(const QFontMetrics &metrics, const QString &text, const QSize &room)
{
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

bool FitsWith(const QWidget *control, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return LineFits(metrics, ShownText(label->text()), room.size());
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return LineFits(metrics, ShownText(button->text()), button->size() - QSize(2 * ButtonPadding, 0));
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return LineFits(metrics, field->text(), field->size() - QSize(2 * FieldPadding, 0));
    return true;
}

} // namespace

QFont FittedFont(int largestPixelSize, const QList<QWidget *> &controls)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    for (int size = largestPixelSize; size >= SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (std::all_of(controls.begin(), controls.end(),
                        [&font](const QWidget *control) { return FitsWith(control, font); }))
            return font;
    }
    font.setPixelSize(SmallestPixelSize);
    return font;
}
