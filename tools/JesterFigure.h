#pragma once

#include <QColor>

class QPainter;

// The joker: a jester in motley, with the word joker down the left side and,
// upside down, down the right. `ink` is black for card 0 and red for card 53.
class JesterFigure
{
public:
    static void Paint(QPainter &painter, const QColor &ink);

private:
    static void PaintWord(QPainter &painter, const QColor &ink);
    static void PaintCap(QPainter &painter, const QColor &ink);
    static void PaintBody(QPainter &painter, const QColor &ink);
};
