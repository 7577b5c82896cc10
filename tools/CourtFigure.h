#pragma once

#include <QColor>

class QPainter;

// The double-ended figure of a Jack (11), Queen (12) or King (13) in its
// frame: the upper half is painted, then the same half turned about the
// card's centre.
class CourtFigure
{
public:
    static void Paint(QPainter &painter, int suit, int rank);

private:
    static void PaintHalf(QPainter &painter, int suit, int rank);
    static void PaintProp(QPainter &painter, int rank, const QColor &accent);
    static void PaintHeadwear(QPainter &painter, int rank, const QColor &accent);
};
