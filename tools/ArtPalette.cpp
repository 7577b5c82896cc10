/*
 * Builds the art's fixed colours from 5-bit channel values, and picks a suit's ink and robe colour
 * by suit number; suits 2 and 3 are inked red and every other number black.
 */
#include "ArtPalette.h"

namespace {

int ExpandFiveBit(int value)
{
    // Copies the top bits into the low three, so 0 maps to 0 and 31 maps to 248 | 7 = 255; 29
    // gives 232 | 7 = 239.
    return (value << 3) | (value >> 2);
}

}  // namespace

QColor ArtPalette::FromFiveBit(int red, int green, int blue)
{
    return QColor(ExpandFiveBit(red), ExpandFiveBit(green), ExpandFiveBit(blue));
}

QColor ArtPalette::Face()
{
    return FromFiveBit(29, 29, 29);
}
QColor ArtPalette::Frame()
{
    return FromFiveBit(11, 11, 11);
}
QColor ArtPalette::Black()
{
    return FromFiveBit(0, 0, 0);
}
QColor ArtPalette::Red()
{
    return FromFiveBit(26, 1, 2);
}
QColor ArtPalette::Blue()
{
    return FromFiveBit(3, 8, 21);
}
QColor ArtPalette::Gold()
{
    return FromFiveBit(31, 25, 4);
}
QColor ArtPalette::Skin()
{
    return FromFiveBit(31, 26, 21);
}
QColor ArtPalette::Green()
{
    return FromFiveBit(2, 15, 5);
}
QColor ArtPalette::Purple()
{
    return FromFiveBit(15, 3, 19);
}

QColor ArtPalette::InkFor(int suit)
{
    // Diamonds and hearts are red; clubs, spades and the back's ink are black.
    return suit == 2 || suit == 3 ? Red() : Black();
}

QColor ArtPalette::RobeFor(int suit)
{
    // Clubs green, diamonds purple, hearts red, spades blue.
    switch (suit) {
    case 1:
        return Green();
    case 2:
        return Purple();
    case 3:
        return Red();
    default:
        return Blue();
    }
}
