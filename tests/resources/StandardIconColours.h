#pragma once

#include <QRgb>

// The standard 16 colours of Windows icons, in palette order. Written out
// here rather than taken from the generator, so that a wrong entry there shows.
inline constexpr QRgb StandardIconColours[] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
