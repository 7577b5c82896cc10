#include "CaptionFit.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// QLineEdit keeps this much room between its frame and its text.
constexpr int FieldTextMargin = 2;

QString WithoutAccelerator(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Whether the label's text, drawn as the label draws it but without being
// cut off at its edges, stays between its top and bottom: a line's empty top
// may stick out unseen, and so may the faint edge of a smoothed glyph, but no
// pixel that is half ink or more.
bool TextDrawnWithinHeight(const QLabel *label)
{
    constexpr int Margin = 32;
    QImage drawn(label->size() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QRect inside = label->contentsRect().translated(Margin, Margin);
    QPainter painter(&drawn);
    painter.setFont(label->font());
    label->style()->drawItemText(&painter, inside, flags, label->palette(), true, label->text(), QPalette::WindowText);
    painter.end();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) >= 128 && (y < inside.top() || y > inside.bottom()))
                return false;
        }
    }
    return true;
}

}  // namespace

bool CaptionFits(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QRect inside = label->contentsRect();
        // Only a label with a buddy takes "&" for the mark of an accelerator.
        const int flags = label->wordWrap() ? Qt::TextWordWrap : label->buddy() ? Qt::TextShowMnemonic : 0;
        return metrics.boundingRect(inside, flags, label->text()).width() <= inside.width()
            && TextDrawnWithinHeight(label);
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return metrics.horizontalAdvance(WithoutAccelerator(button->text())) <= room.width();
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        return metrics.horizontalAdvance(field->text()) <= field->width() - 2 * (frame + FieldTextMargin);
    }
    return true;
}

bool DrawsTextWithin(QLabel *label, const QRect &area)
{
    // Drawn on a transparent ground, so every opaque pixel is ink.
    QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect within = area.translated(-label->pos()).intersected(drawn.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}
