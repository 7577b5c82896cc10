#include "platform/FocusScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

constexpr int FrameWidth = 2;

}  // namespace

FocusScrollBar::FocusScrollBar(QWidget *parent) : QScrollBar(parent)
{
}

void FocusScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // In the selection colour, which every palette makes stand out; the
    // styles' own focus frame is barely visible on a thumb.
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), FrameWidth));
    painter.drawRect(QRectF(thumb).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0, -FrameWidth / 2.0));
}
