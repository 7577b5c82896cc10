/*
 * Paints one card picture at Supersampling times its size, with the painter scaled so that all
 * drawing is in 1x card pixels. Every card gets the framed face first. The card's suit then picks
 * the back, the jester, or a corner index with either a court figure or pips. Pips come from a
 * table of arrangements by rank and are placed on three columns between a top row and a bottom
 * row.
 */
#include "CardArtist.h"

#include "ArtPalette.h"
#include "Card.h"
#include "CardGeometry.h"
#include "CardName.h"
#include "CourtFigure.h"
#include "Drawing.h"
#include "GlyphShape.h"
#include "JesterFigure.h"
#include "PaintCardBack.h"
#include "SmallPip.h"
#include "SuitShape.h"

#include <QPainter>

#include <vector>

namespace {

enum Column { Left, Middle, Right };

struct PipPlace
{
    Column column;
    qreal row;  // 0 top row, 1 bottom row
};

// The classic arrangements; pips below the middle are drawn upside down.
const std::vector<PipPlace> &PipPlaces(int rank)
{
    // Nine arrangements cover ranks 2 to 10, indexed by rank - 2; the ace returns earlier and the
    // court ranks never come here.
    static const std::vector<PipPlace> places[] = {
        {{Middle, 0}, {Middle, 1}},
        {{Middle, 0}, {Middle, 0.5}, {Middle, 1}},
        {{Left, 0}, {Right, 0}, {Left, 1}, {Right, 1}},
        {{Left, 0}, {Right, 0}, {Middle, 0.5}, {Left, 1}, {Right, 1}},
        {{Left, 0}, {Right, 0}, {Left, 0.5}, {Right, 0.5}, {Left, 1}, {Right, 1}},
        {{Left, 0}, {Right, 0}, {Middle, 0.25}, {Left, 0.5}, {Right, 0.5}, {Left, 1}, {Right, 1}},
        {{Left, 0}, {Right, 0}, {Middle, 0.25}, {Left, 0.5}, {Right, 0.5}, {Middle, 0.75}, {Left, 1}, {Right, 1}},
        {{Left, 0},
         {Right, 0},
         {Left, 1 / 3.0},
         {Right, 1 / 3.0},
         {Middle, 0.5},
         {Left, 2 / 3.0},
         {Right, 2 / 3.0},
         {Left, 1},
         {Right, 1}},
        {{Left, 0},
         {Right, 0},
         {Middle, 1 / 6.0},
         {Left, 1 / 3.0},
         {Right, 1 / 3.0},
         {Left, 2 / 3.0},
         {Right, 2 / 3.0},
         {Middle, 5 / 6.0},
         {Left, 1},
         {Right, 1}},
    };
    return places[rank - 2];
}

void FillPip(QPainter &painter, int suit, QPointF centre, qreal height, bool upsideDown)
{
    // The pip is scaled to height, then turned about the origin, then moved to centre, so an
    // upside-down pip turns in place.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(upsideDown ? 180 : 0);
    place.scale(height, height);
    painter.fillPath(place.map(SuitShape::Pip(suit)), ArtPalette::InkFor(suit));
}

}  // namespace

QImage CardArtist::Paint(int index)
{
    const int scale = CardGeometry::Supersampling;
    QImage image(CardGeometry::Width * scale, CardGeometry::Height * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    // Painted aliased on purpose: the reduction smooths the edges, and
    // aliased fills of flat colours come out the same on every machine.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale, scale);

    PaintFace(painter);
    const Card card(index);
    // A negative suit is the back; suit 0 is a jester, black for rank 1 and red otherwise.
    if (card.suit < 0) {
        PaintCardBack(painter);
    } else if (card.suit == 0) {
        JesterFigure::Paint(painter, card.rank == 1 ? ArtPalette::Black() : ArtPalette::Red());
    } else {
        PaintCornerIndex(painter, card.suit, card.rank);
        if (card.rank >= 11 && card.rank <= 13)
            CourtFigure::Paint(painter, card.suit, card.rank);
        else
            PaintPips(painter, card.suit, card.rank);
    }
    return image;
}

void CardArtist::PaintFace(QPainter &painter)
{
    const int right = CardGeometry::Width - 1;
    const int bottom = CardGeometry::Height - 1;
    painter.fillRect(0, 0, CardGeometry::Width, CardGeometry::Height, ArtPalette::Frame());
    painter.fillRect(1, 1, CardGeometry::Width - 2, CardGeometry::Height - 2, ArtPalette::Face());
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        painter.fillRect(corner.x(), corner.y(), 1, 1, ArtPalette::Black());
}

void CardArtist::PaintCornerIndex(QPainter &painter, int suit, int rank)
{
    // Both on whole pixels, left-aligned one pixel in from the frame; two
    // blank rows keep the mark clear of the rank at 1x.
    const QPointF rankAt(2, 2);
    // The mark starts two rows below the rank glyphs: y = 2 + GlyphShape::Height + 2.
    const QPointF markAt(rankAt.x(), rankAt.y() + GlyphShape::Height + 2);
    const QPainterPath rankText = GlyphShape::Text(QString::fromLatin1(RankSymbol(rank))).translated(rankAt);
    const QPainterPath mark = SmallPip::Outline(suit).translated(markAt);
    Drawing::AtBothEnds(painter, [&] {
        painter.fillPath(rankText, ArtPalette::InkFor(suit));
        painter.fillPath(mark, ArtPalette::InkFor(suit));
    });
}

void CardArtist::PaintPips(QPainter &painter, int suit, int rank)
{
    const QPointF centre = CardGeometry::Centre();
    if (rank == 14) {
        // The ace has one large pip at the centre, 26 high for suit 4 and 20 for the other suits.
        FillPip(painter, suit, centre, suit == 4 ? 26 : 20, false);
        return;
    }
    // The columns fall at 29.5 - 10.5 = 19, 29.5 and 40; rows run from 14.5 to 79 - 14.5 = 64.5,
    // so row 0.25 lands at 14.5 + 0.25 * 50 = 27.
    const qreal columns[] = {centre.x() - 10.5, centre.x(), centre.x() + 10.5};
    const qreal top = 14.5;
    const qreal bottom = CardGeometry::Height - top;
    for (const PipPlace &place : PipPlaces(rank)) {
        const QPointF at(columns[place.column], top + place.row * (bottom - top));
        // Only pips below the middle turn; a pip on row 0.5 stays upright.
        FillPip(painter, suit, at, 10.5, place.row > 0.5);
    }
}
