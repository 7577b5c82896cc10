#pragma once

class QPainter;

// The back of a card: nested blue frames around a centre ornament.
class CardBack
{
public:
    static void Paint(QPainter &painter);
};
