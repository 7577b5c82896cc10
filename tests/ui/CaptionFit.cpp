#include "CaptionFit.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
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

}  // namespace

bool CaptionFits(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->sizeHint().width() <= label->width() && metrics.height() <= label->height();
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
