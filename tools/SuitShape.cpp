/*
 * Builds the large pip outline of each suit as a fresh QPainterPath in a unit box centred on the
 * origin, y growing downward from -0.5 to 0.5. Pip sends the suit number to one builder. Heart,
 * diamond and spade are each a single closed curve traced around the shape; the club is put
 * together from overlapping circles, a filling rectangle and a stem, then merged into one outline.
 */
#include "SuitShape.h"

#include <QTransform>

#include <stdexcept>

QPainterPath SuitShape::Pip(int suit)
{
    switch (suit) {
    case 1:
        return Club();
    case 2:
        return Diamond();
    case 3:
        return Heart();
    case 4:
        return Spade();
    default:
        // Any suit outside 1..4, zero included, throws rather than returning an empty path.
        throw std::invalid_argument("SuitShape::Pip: no pip for suit " + std::to_string(suit));
    }
}

QPainterPath SuitShape::Heart()
{
    // Left lobe traced from the bottom tip, then mirrored for the right one.
    QPainterPath path;
    // Starts at the bottom tip and runs up the left lobe to the dip at (0, -0.3), then down the
    // right lobe.
    path.moveTo(0.0, 0.5);
    path.cubicTo(-0.12, 0.3, -0.47, 0.08, -0.47, -0.2);
    path.cubicTo(-0.47, -0.4, -0.36, -0.5, -0.23, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.42, 0.0, -0.3);
    path.cubicTo(0.02, -0.42, 0.1, -0.5, 0.23, -0.5);
    path.cubicTo(0.36, -0.5, 0.47, -0.4, 0.47, -0.2);
    path.cubicTo(0.47, 0.08, 0.12, 0.3, 0.0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath SuitShape::Diamond()
{
    QPainterPath path;
    path.moveTo(0.0, -0.5);
    // Its widest points are at plus or minus 0.38, so the diamond is narrower than it is tall.
    path.quadTo(0.2, -0.2, 0.38, 0.0);
    path.quadTo(0.2, 0.2, 0.0, 0.5);
    path.quadTo(-0.2, 0.2, -0.38, 0.0);
    path.quadTo(-0.2, -0.2, 0.0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath SuitShape::Spade()
{
    // An upside-down heart, a little flatter, on a flared stem.
    QPainterPath path;
    path.moveTo(0.0, -0.5);
    path.cubicTo(-0.14, -0.3, -0.48, -0.14, -0.48, 0.1);
    path.cubicTo(-0.48, 0.27, -0.36, 0.35, -0.24, 0.35);
    path.cubicTo(-0.13, 0.35, -0.05, 0.29, -0.03, 0.22);
    // The stem flares from 0.03 either side of the centre where it meets the lobes to 0.2 at the
    // base.
    path.quadTo(-0.06, 0.42, -0.2, 0.5);
    path.lineTo(0.2, 0.5);
    path.quadTo(0.06, 0.42, 0.03, 0.22);
    path.cubicTo(0.05, 0.29, 0.13, 0.35, 0.24, 0.35);
    path.cubicTo(0.36, 0.35, 0.48, 0.27, 0.48, 0.1);
    path.cubicTo(0.48, -0.14, 0.14, -0.3, 0.0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath SuitShape::Club()
{
    QPainterPath path;
    // Winding fill makes the overlapping shapes fill as one; the default odd-even rule would leave
    // holes where they overlap.
    path.setFillRule(Qt::WindingFill);
    const qreal radius = 0.23;
    path.addEllipse(QPointF(0.0, -0.27), radius, radius);
    path.addEllipse(QPointF(-0.25, 0.08), radius, radius);
    path.addEllipse(QPointF(0.25, 0.08), radius, radius);
    // Fills the gap that the three circles leave at the centre.
    path.addRect(-0.1, -0.15, 0.2, 0.3);
    QPainterPath stem;
    stem.moveTo(-0.04, 0.05);
    stem.quadTo(-0.05, 0.4, -0.2, 0.5);
    stem.lineTo(0.2, 0.5);
    stem.quadTo(0.05, 0.4, 0.04, 0.05);
    stem.closeSubpath();
    path.addPath(stem);
    // Merges the circles, rectangle and stem into one outline with no overlapping parts.
    return path.simplified();
}
