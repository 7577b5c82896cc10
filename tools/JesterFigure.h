#pragma once

#include <QColor>

class QPainter;

// The joker: a jester with the word joker down both long sides.
class JesterFigure
{
public:
    static void Paint(QPainter &painter, const QColor &ink);
};
