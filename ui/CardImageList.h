#pragma once

#include <QImage>
#include <QPixmap>

// The window's card pictures (imgCards): 55 pictures of 59 x 79 pixels,
// picture i belonging to card index i, built into the program. The pictures
// are opaque, so there is no mask.
class CardImageList
{
public:
    // Each built-in sheet is unpacked at its first use, so that a window
    // that shows no card yet costs nothing for them.
    CardImageList();

    int Width() const;
    int Height() const;
    bool Masked() const;
    int Count() const;

    // Replaces `target` with picture `index`: 59 x 79 layout pixels, fully
    // opaque, whatever it held before. From a device pixel ratio of 2 on, the
    // picture comes from the sheet painted at twice the size. Throws
    // std::out_of_range for an index outside 0..54, and std::runtime_error
    // when the sheet it needs is missing or damaged.
    void Draw(QPixmap &target, int index, qreal devicePixelRatio = 1.0) const;

private:
    // The pictures stacked top to bottom, so that one picture is one block of
    // rows; null until first used.
    mutable QImage sheet1x;
    mutable QImage sheet2x;

    // The sheet at `scale` (1 or 2) times the picture size.
    const QImage &SheetAt(int scale) const;
};
