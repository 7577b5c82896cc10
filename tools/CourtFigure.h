#pragma once

class QPainter;

// The double-ended figure of a Jack (11), Queen (12) or King (13) in its frame.
class CourtFigure
{
public:
    static void Paint(QPainter &painter, int suit, int rank);
};
