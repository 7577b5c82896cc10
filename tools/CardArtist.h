#pragma once

#include <QImage>

class QPainter;

// Paints the picture of one card index: the 54 playing cards and the back.
class CardArtist
{
public:
    // The picture at Supersampling times the card size, opaque.
    static QImage Paint(int index);

private:
    static void PaintFace(QPainter &painter);
    static void PaintCornerIndex(QPainter &painter, int suit, int rank);
    static void PaintPips(QPainter &painter, int suit, int rank);
};
