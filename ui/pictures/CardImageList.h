#pragma once

#include <QPixmap>

class CardImage;
class QPainter;
class QRect;

// The window's card pictures (imgCards): 55 pictures of 59 x 79 pixels,
// picture i belonging to card index i, built into the program as two PNG
// sheets of opaque pictures with 5-bit colour values, stacked top to bottom:
// one of 59 x 79 pictures and one painted at twice the size.
class CardImageList
{
public:
    // Decodes the sheet that `devicePixelRatio` needs: the 1x sheet at a
    // ratio of 1, the 2x sheet above it. The other is decoded should a window
    // on another screen first need it. Throws std::runtime_error when the
    // sheet is missing or damaged.
    explicit CardImageList(qreal devicePixelRatio = 1.0);

    int Width() const;
    int Height() const;
    int Count() const;

    // Makes `slot` show picture `index` in place of what it showed. Throws
    // std::out_of_range, leaving the slot as it was, for an index outside 0..54.
    void Draw(CardImage &slot, int index) const;

    // Paints picture `index` over `target`, in layout pixels: from the 1x
    // sheet up to one device pixel per layout pixel, from the 2x sheet above;
    // smoothly scaled wherever the device pixels are not the sheet's own.
    // Throws std::runtime_error when a sheet it has yet to decode is missing
    // or damaged.
    void Paint(QPainter &painter, const QRect &target, int index) const;

private:
    // The pictures stacked top to bottom, in the display's format; null until
    // decoded.
    mutable QPixmap sheet1x;
    mutable QPixmap sheet2x;

    // The sheet at `scale` (1 or 2) times the picture size.
    const QPixmap &SheetAt(int scale) const;
    static int ScaleFor(qreal devicePixelRatio);
};
