#pragma once

#include <QImage>

class QPainter;

// The application icon: a five-pointed star inside a ring, olive with a
// yellow highlight, on a transparent ground.
class IconArtist
{
public:
    // Antialiased, for the larger desktop sizes.
    static QImage Smooth(int size);
    // Every pixel either fully transparent or one of the standard 16
    // colours, for the small sizes of the Windows icon.
    static QImage SixteenColour(int size);

private:
    static QImage Supersampled(int size, int factor);
    static void PaintDesign(QPainter &painter, int size);
};
