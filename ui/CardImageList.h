#pragma once

#include <QImage>
#include <QPixmap>

// The window's card pictures (imgCards): 55 pictures of 59 x 79 pixels,
// picture i belonging to card index i, built into the program. The pictures
// are opaque, so there is no mask.
class CardImageList
{
public:
    // Takes the built-in sheets as they are, without decoding or copying
    // them; throws std::runtime_error when one is missing or damaged.
    CardImageList();

    int Width() const;
    int Height() const;
    bool Masked() const;
    int Count() const;

    // Replaces `target` with picture `index`: 59 x 79 layout pixels, fully
    // opaque, whatever it held before. From a device pixel ratio of 2 on, the
    // picture comes from the sheet painted at twice the size. Throws
    // std::out_of_range for an index outside 0..54.
    void Draw(QPixmap &target, int index, qreal devicePixelRatio = 1.0) const;

private:
    // Read-only over the program's own data: the pictures stacked top to
    // bottom, so that one picture is one block of rows.
    QImage sheet1x;
    QImage sheet2x;
};
