#pragma once

#include <QRectF>

// Sizes shared by everything that paints a card, in 1x pixels.
class CardGeometry
{
public:
    static constexpr int Width = 59;
    static constexpr int Height = 79;
    static constexpr int Count = 55;
    // Cards are painted this many times larger and then reduced.
    static constexpr int Supersampling = 8;

    static QPointF Centre() { return QPointF(Width / 2.0, Height / 2.0); }
};
