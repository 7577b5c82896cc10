/*
 * Paints the joker, symmetric about the card's vertical centre line Axis. It paints the word, then
 * the body, then the cap, and each shape covers those painted before it. Only the word is repeated
 * at both ends through AtBothEnds; the figure itself is painted once, upright. `ink` fills the
 * dark half of the motley, and the pale half uses the face colour.
 */
#include "JesterFigure.h"

#include "ArtPalette.h"
#include "CardGeometry.h"
#include "Drawing.h"
#include "GlyphShape.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const qreal Axis = CardGeometry::Width / 2.0;

QPainterPath Circle(QPointF centre, qreal radius)
{
    return Drawing::Ellipse(centre, radius, radius);
}

}  // namespace

void JesterFigure::Paint(QPainter &painter, const QColor &ink)
{
    PaintWord(painter, ink);
    PaintBody(painter, ink);
    // The cap comes last so its band at y 17.5 to 19.5 lies over the top of the head, which
    // reaches up to y 18.5.
    PaintCap(painter, ink);
}

void JesterFigure::PaintWord(QPainter &painter, const QColor &ink)
{
    const QString word = QStringLiteral("JOKER");
    // Each letter is seven steps high with two steps between letters, so "JOKER" runs from y 3 to
    // 3 + 4 * 9 + 7 = 46.
    const qreal letterPitch = GlyphShape::Height + 2;
    Drawing::AtBothEnds(painter, [&] {
        // Letters are set one at a time because Text lays characters out left to right, and here
        // they must stack downwards.
        for (int letter = 0; letter < word.size(); ++letter)
            painter.fillPath(GlyphShape::Text(word.mid(letter, 1)).translated(2, 3 + letter * letterPitch), ink);
    });
}

void JesterFigure::PaintCap(QPainter &painter, const QColor &ink)
{
    const qreal x = Axis;
    // Three floppy points, alternately ink and pale, each ending in a bell.
    QPainterPath left;
    left.moveTo(x - 5, 19);
    left.cubicTo(x - 7, 13, x - 11, 10, x - 15, 13);
    left.cubicTo(x - 12, 12, x - 8, 14, x - 2, 18);
    left.closeSubpath();
    // Mirrors about the axis: (x, y) goes to (2 * Axis - x, y), so the right point matches the
    // left one.
    QPainterPath right = QTransform(-1, 0, 0, 1, 2 * x, 0).map(left);
    QPainterPath middle;
    middle.moveTo(x - 4, 18);
    middle.cubicTo(x - 4, 12, x - 1, 7, x + 4, 4.5);
    middle.cubicTo(x + 2, 8, x + 3, 13, x + 4, 18);
    middle.closeSubpath();
    Drawing::Outlined(painter, left, ink);
    Drawing::Outlined(painter, right, ink);
    Drawing::Outlined(painter, middle, ArtPalette::Face());
    // The bells are painted after the points so they lie over their tips: the side points end near
    // (x ± 15, 13) and the middle one at (x + 4, 4.5).
    for (const QPointF bell : {QPointF(x - 15, 13.5), QPointF(x + 15, 13.5), QPointF(x + 4.5, 5)})
        Drawing::Outlined(painter, Circle(bell, 1.6), ArtPalette::Gold());
    Drawing::Outlined(painter, Drawing::Polygon({{x - 6, 17.5}, {x + 6, 17.5}, {x + 6, 19.5}, {x - 6, 19.5}}),
                      ArtPalette::Gold());
}

void JesterFigure::PaintBody(QPainter &painter, const QColor &ink)
{
    const qreal x = Axis;

    // Legs in motley and pointed shoes.
    Drawing::Outlined(painter, Drawing::Polygon({{x - 6, 52}, {x - 1, 52}, {x - 1.5, 70}, {x - 5, 70}}), ink);
    // The two legs alternate ink and pale, like the cap's points.
    Drawing::Outlined(painter, Drawing::Polygon({{x + 1, 52}, {x + 6, 52}, {x + 5, 70}, {x + 1.5, 70}}),
                      ArtPalette::Face());
    QPainterPath shoe;
    shoe.moveTo(x - 5.5, 70);
    shoe.lineTo(x - 1, 70);
    shoe.lineTo(x - 1, 73);
    shoe.lineTo(x - 8, 73);
    shoe.cubicTo(x - 10, 73, x - 11, 72, x - 11, 70);
    shoe.cubicTo(x - 9, 71, x - 7, 71, x - 5.5, 70);
    Drawing::Outlined(painter, shoe, ArtPalette::Gold());
    Drawing::Outlined(painter, QTransform(-1, 0, 0, 1, 2 * x, 0).map(shoe), ArtPalette::Gold());

    // Tunic of diamonds, ink and pale, with a gold belt.
    QPainterPath tunic;
    tunic.moveTo(x - 7, 31);
    tunic.lineTo(x + 7, 31);
    tunic.lineTo(x + 9, 53);
    tunic.lineTo(x - 9, 53);
    tunic.closeSubpath();
    // The tunic is filled pale first, the ink diamonds are clipped inside it, and then its outline
    // is stroked again because the diamonds cover the inner half of the first outline.
    Drawing::Outlined(painter, tunic, ArtPalette::Face());
    painter.save();
    painter.setClipPath(tunic);
    // Harlequin checks: diamonds tiling the tunic, neighbours alternating.
    const qreal halfWidth = 1.75;
    const qreal halfHeight = 2.0;
    for (int row = 0; row <= 12; ++row) {
        for (int column = -6; column <= 6; ++column) {
            // Only cells with an odd column and an even row + column are kept, so the rows are odd
            // too. In C++, -1 % 2 is -1, so negative odd columns pass as well. Centres are 3.5
            // apart across and 4 apart down, so the ink diamonds touch at their points and leave
            // pale diamonds of the same size between them.
            if ((row + column) % 2 != 0 || column % 2 == 0)
                continue;
            const QPointF centre(x + column * halfWidth, 31 + row * halfHeight);
            painter.fillPath(Drawing::Polygon({centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0),
                                               centre + QPointF(0, halfHeight), centre + QPointF(-halfWidth, 0)}),
                             ink);
        }
    }
    // Restoring drops the clip, so the outline and everything after it are painted unclipped.
    painter.restore();
    Drawing::Outline(painter, tunic);
    // The belt is painted after the tunic outline so it lies over the tunic's sides at y 45 to 47.
    Drawing::Outlined(painter, Drawing::Polygon({{x - 8.2, 45}, {x + 8.2, 45}, {x + 8.4, 47}, {x - 8.4, 47}}),
                      ArtPalette::Gold());

    // Arms: one on the hip, one raising a bauble on a stick.
    Drawing::Outlined(
        painter,
        Drawing::Polygon({{x - 7, 31}, {x - 11, 39}, {x - 9, 45}, {x - 7.5, 44}, {x - 8.5, 39}, {x - 5.5, 34}}), ink);
    // The hand is at the lower end of the arm on the hip.
    Drawing::Outlined(painter, Circle(QPointF(x - 8.5, 45), 1.6), ArtPalette::Skin());
    Drawing::Outlined(
        painter, Drawing::Polygon({{x + 7, 31}, {x + 12, 34}, {x + 15, 28}, {x + 13, 27}, {x + 11, 31}, {x + 6, 34}}),
        ArtPalette::Face());
    // The stick rises from the raised hand at y 29 to y 15, just under the bauble, whose lower
    // edge is at 15.3.
    Drawing::Outlined(painter, Drawing::Polygon({{x + 14.5, 29}, {x + 15.5, 29}, {x + 16.5, 15}, {x + 15.5, 15}}),
                      ArtPalette::Gold());
    Drawing::Outlined(painter, Circle(QPointF(x + 14.5, 28), 1.7), ArtPalette::Skin());
    Drawing::Outlined(painter, Circle(QPointF(x + 16, 13.5), 2.2), ink);

    // Ruff and face.
    QPainterPath ruff;
    // A zigzag of nine points, 2 apart, alternating between y 33.5 and 30.5, closed along a
    // straight top at y 28. It is painted before the head, whose circle reaches down to y 28.5 and
    // so covers that top edge.
    ruff.moveTo(x - 8, 30);
    for (int point = 0; point <= 8; ++point)
        ruff.lineTo(x - 8 + point * 2, point % 2 == 0 ? 33.5 : 30.5);
    ruff.lineTo(x + 8, 28);
    ruff.lineTo(x - 8, 28);
    ruff.closeSubpath();
    Drawing::Outlined(painter, ruff, ArtPalette::Face());
    Drawing::Outlined(painter, Circle(QPointF(x, 23.5), 5), ArtPalette::Skin());
    // The eyes are one-pixel squares, filled without an outline.
    painter.fillRect(QRectF(x - 2.5, 22, 1, 1), ArtPalette::Black());
    painter.fillRect(QRectF(x + 1.5, 22, 1, 1), ArtPalette::Black());
    QPainterPath smile;
    smile.moveTo(x - 2.5, 25);
    smile.quadTo(x, 27.5, x + 2.5, 25);
    painter.strokePath(smile, QPen(ArtPalette::Red(), 0.8));
}
