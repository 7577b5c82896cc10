#include "CardImage.h"

#include <QPainter>

CardImage::CardImage(QWidget *parent)
    : QWidget(parent)
{
}

QPixmap &CardImage::Picture()
{
    // Card pictures are opaque, so nothing beneath a slot needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
    return picture;
}

void CardImage::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
