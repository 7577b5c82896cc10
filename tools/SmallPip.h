#pragma once

#include <QPainterPath>

// The suit mark drawn small: under the rank in a card's corner and beside a
// court figure's head (suit 1 clubs, 2 diamonds, 3 hearts, 4 spades). At 1x
// it is only a few pixels, where the large pip's outline scaled down blurs a
// club and a spade into the same blot. These are drawn for the 1x pixel grid
// instead, in a cell Width x Height pixels with its top-left corner at the
// origin: the club's top lobe stands above a one-pixel neck, the spade rises
// to a one-pixel point, and at 2x the same outlines come out smooth.
class SmallPip
{
public:
    static constexpr int Width = 7;
    static constexpr int Height = 9;

    static QPainterPath Outline(int suit);

private:
    static QPainterPath Club();
    static QPainterPath Diamond();
    static QPainterPath Heart();
    static QPainterPath Spade();
};
