#include "platform/FittedFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Below this size the text would no longer be legible; better cut than unreadable.
constexpr int SmallestPixelSize = 8;

// Room that a button's bevel or a field's frame and margins take on each side.
constexpr int ButtonPadding = 4;
constexpr int FieldPadding = 4;

// The text a control shows, the room it has for it and how Qt lays it out:
// in a label or a button an "&" marks the accelerator and is not drawn, and
// only a word-wrapped label's text may take several lines. A control that
// shows no text has none.
struct Caption
{
    QString text;
    QSize room;
    int flags = 0;
};

Caption CaptionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        return {label->text(), label->contentsRect().size(),
                label->wordWrap() ? Qt::TextWordWrap : Qt::TextShowMnemonic};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text(), button->size() - QSize(2 * ButtonPadding, 0), Qt::TextShowMnemonic};
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return {field->text(), field->size() - QSize(2 * FieldPadding, 0)};
    return {};
}

bool FitsWith(const QWidget *control, const QFont &font)
{
    const Caption caption = CaptionOf(control);
    if (caption.text.isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const QSize needed = caption.flags & Qt::TextWordWrap
        ? metrics.boundingRect(QRect(QPoint(), caption.room), caption.flags, caption.text).size()
        : metrics.size(caption.flags, caption.text);
    return needed.width() <= caption.room.width() && needed.height() <= caption.room.height();
}

// Text widths and heights grow with the pixel size, so one measurement at the
// size the desktop's font is already loaded in tells the largest size that
// fits, without loading the font at every size on the way down.
int EstimatedPixelSize(const QFont &font, int largestPixelSize, const QList<QWidget *> &controls)
{
    const QFontMetricsF metrics(font);
    const qreal measuredSize = QFontInfo(font).pixelSize();
    qreal scale = largestPixelSize / measuredSize;
    for (const QWidget *control : controls) {
        const Caption caption = CaptionOf(control);
        if (caption.text.isEmpty() || caption.flags & Qt::TextWordWrap)
            continue;
        const QSizeF needed = metrics.size(caption.flags, caption.text);
        scale = std::min({scale, caption.room.width() / needed.width(), caption.room.height() / needed.height()});
    }
    return std::clamp(static_cast<int>(measuredSize * scale), SmallestPixelSize, largestPixelSize);
}

}  // namespace

QFont FittedFont(int largestPixelSize, const QList<QWidget *> &controls)
{
    QFont font = QApplication::font();
    for (int size = EstimatedPixelSize(font, largestPixelSize, controls); size >= SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (std::all_of(controls.begin(), controls.end(),
                        [&font](const QWidget *control) { return FitsWith(control, font); }))
            return font;
    }
    font.setPixelSize(SmallestPixelSize);
    return font;
}
