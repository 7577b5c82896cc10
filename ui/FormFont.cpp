#include "FormFont.h"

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

// The caption as shown: each "&" marks the next character as the accelerator
// and is not drawn ("&&" draws one). Spelled out rather than as a regular
// expression, which would load its engine at start-up for this alone.
QString ShownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

// The text a control shows and the room it has for it. Only a word-wrapped
// label's text may take several lines; a control that shows no text has none.
struct Caption
{
    QString text;
    QSize room;
    bool wraps = false;
};

Caption CaptionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap())
            return {label->text(), label->contentsRect().size(), true};
        return {ShownText(label->text()), label->contentsRect().size()};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return {ShownText(button->text()), button->size() - QSize(2 * ButtonPadding, 0)};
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
    const QSize needed =
        caption.wraps ? metrics.boundingRect(QRect(QPoint(), caption.room), Qt::TextWordWrap, caption.text).size()
                      : QSize(metrics.horizontalAdvance(caption.text), metrics.height());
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
        if (caption.text.isEmpty() || caption.wraps)
            continue;
        scale = std::min({scale, caption.room.width() / metrics.horizontalAdvance(caption.text),
                          caption.room.height() / metrics.height()});
    }
    return std::clamp(static_cast<int>(measuredSize * scale), SmallestPixelSize, largestPixelSize);
}

} // namespace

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
