#pragma once

#include <QImage>
#include <QPixmap>

// The window's card pictures (imgCards): 55 pictures of 59 x 79 pixels,
// picture i belonging to card index i, built into the program. The pictures
// are opaque, so there is no mask.
class CardImageList
{
public:
    // Takes the built-in sheet that `devicePixelRatio` needs: the one of
    // 59 x 79 pictures, or from a ratio of 2 on the one painted at twice the
    // size. The other is taken should a window on another screen first need
    // it. Throws std::runtime_error when the sheet is missing or damaged.
    explicit CardImageList(qreal devicePixelRatio = 1.0);

    int Width() const;
    int Height() const;
    bool Masked() const;
    int Count() const;

    // Replaces `target` with picture `index`: 59 x 79 layout pixels, fully
    // opaque, whatever it held before. From a device pixel ratio of 2 on, the
    // picture comes from the sheet painted at twice the size. Throws
    // std::out_of_range for an index outside 0..54, and std::runtime_error
    // when a sheet it has yet to take is missing or damaged.
    void Draw(QPixmap &target, int index, qreal devicePixelRatio = 1.0) const;

private:
    // The pictures stacked top to bottom, so that one picture is one block of
    // rows; null until taken.
    mutable QImage sheet1x;
    mutable QImage sheet2x;

    // The sheet at `scale` (1 or 2) times the picture size.
    const QImage &SheetAt(int scale) const;
    static int ScaleFor(qreal devicePixelRatio);
};
