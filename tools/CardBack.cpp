/*
 * Paints four nested blue rings, each 2 pixels wide with 2 pixels of face inside it, stepping in 4
 * pixels each time, then fills a blue centre.
 */
#include "CardBack.h"

#include "ArtPalette.h"
#include "CardGeometry.h"

#include <QPainter>

void CardBack::Paint(QPainter &painter)
{
    QRectF band(3, 3, CardGeometry::Width - 6, CardGeometry::Height - 6);
    for (int frame = 0; frame < 4; ++frame) {
        painter.fillRect(band, ArtPalette::Blue());
        painter.fillRect(band.adjusted(2, 2, -2, -2), ArtPalette::Face());
        band.adjust(4, 4, -4, -4);
    }
    painter.fillRect(band, ArtPalette::Blue());
}
