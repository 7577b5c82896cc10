#include "pictures/CardImage.h"

#include "pictures/CardImageList.h"

#include <QPainter>

CardImage::CardImage(QWidget *parent) : QWidget(parent)
{
}

void CardImage::ShowPicture(const CardImageList &pictures, int index)
{
    this->pictures = &pictures;
    this->index = index;
    // Card pictures are opaque, so nothing beneath a slot needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void CardImage::paintEvent(QPaintEvent *)
{
    if (!pictures)
        return;
    QPainter painter(this);
    pictures->Paint(painter, QRect(0, 0, pictures->Width(), pictures->Height()), index);
}
