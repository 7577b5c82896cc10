#pragma once

#include <QImage>

// Turns a supersampled painting into its final pixels.
class Reduction
{
public:
    // Averages each factor x factor block into one pixel, weighting colours
    // by their alpha so transparent pixels add no colour. The result is
    // ARGB32, not premultiplied.
    static QImage Average(const QImage &image, int factor);

    // Rounds every channel to 5 bits and widens it back to 8 by repeating
    // its top bits, so the value survives any 5-bit round trip. Opaque result.
    static QImage ToFiveBitChannels(const QImage &image);
};
