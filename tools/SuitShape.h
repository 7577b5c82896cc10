#pragma once

#include <QPainterPath>

// The outline of a suit's pip, centred on the origin and one unit high
// (suit 1 clubs, 2 diamonds, 3 hearts, 4 spades).
class SuitShape
{
public:
    static QPainterPath Pip(int suit);

private:
    static QPainterPath Club();
    static QPainterPath Diamond();
    static QPainterPath Heart();
    static QPainterPath Spade();
};
