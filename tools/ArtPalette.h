#pragma once

#include <QColor>

// The few flat colours the card art is painted with. Each is exactly
// representable with 5 bits per channel, so the reduced sheet keeps them
// unchanged and only edge pixels take blended values.
class ArtPalette
{
public:
    static QColor Face();
    static QColor Frame();
    static QColor Black();
    static QColor Red();
    static QColor Blue();
    static QColor Gold();
    static QColor Skin();
    static QColor Green();
    static QColor Purple();
    static QColor InkFor(int suit);
    // The court figures' robe: a colour of each suit's own, so that the four
    // Jacks, Queens and Kings differ at a glance and not only by their pips.
    static QColor RobeFor(int suit);

private:
    static QColor FromFiveBit(int red, int green, int blue);
};
