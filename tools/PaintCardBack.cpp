/*
 * Paints the card back in layers, each fill covering part of the one before. A blue border with a
 * pale line comes first, then a blue field with a pale diagonal lattice clipped to it. Next is a
 * centre panel of one-pixel frames alternating pale and blue, and last the ornament, which is
 * centred on CardGeometry::Centre.
 */
#include "PaintCardBack.h"

#include "ArtPalette.h"
#include "CardGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath Lattice(const QRectF &area, qreal pitch, qreal lineWidth)
{
    QPainterPath lines;
    const qreal span = area.width() + area.height();
    // Diagonals are drawn in both directions, one step of `pitch` apart. Offsets start at -height
    // so lines that begin left of the area still cross its lower part. Each line runs width +
    // height long, enough to leave the area. For an area 10 wide and 20 high with a pitch of 4,
    // the offsets are -20, -16, up to 8.
    for (qreal offset = -area.height(); offset < area.width(); offset += pitch) {
        lines.moveTo(area.left() + offset, area.top());
        lines.lineTo(area.left() + offset + span, area.top() + span);
        lines.moveTo(area.right() - offset, area.top());
        lines.lineTo(area.right() - offset - span, area.top() + span);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(lineWidth);
    return stroker.createStroke(lines);
}

}  // namespace

void PaintCardBack(QPainter &painter)
{
    const QColor blue = ArtPalette::Blue();
    const QColor pale = ArtPalette::Face();
    const QRectF outer(3, 3, CardGeometry::Width - 6, CardGeometry::Height - 6);

    // Nested frames: solid blue, a pale line, a lattice field, then the
    // same again round the centre panel.
    painter.fillRect(outer, blue);
    // A pale rectangle 2 pixels in, then the blue field 3 pixels in, leaves a 1-pixel pale line
    // between them.
    painter.fillRect(outer.adjusted(2, 2, -2, -2), pale);
    const QRectF field = outer.adjusted(3, 3, -3, -3);
    painter.fillRect(field, blue);
    painter.save();
    // The clip is needed because the stroked diagonals run far outside the field.
    painter.setClipRect(field);
    painter.fillPath(Lattice(field, 4, 0.8), pale);
    painter.restore();

    // The panel sits 6 pixels in from the field's sides and 8 from its top and bottom. Each
    // further 1-pixel inset switches colour, ending in a blue interior.
    const QRectF panel = field.adjusted(6, 8, -6, -8);
    painter.fillRect(panel, pale);
    painter.fillRect(panel.adjusted(1, 1, -1, -1), blue);
    painter.fillRect(panel.adjusted(2, 2, -2, -2), pale);
    painter.fillRect(panel.adjusted(3, 3, -3, -3), blue);

    // Centre ornament: a pale diamond holding a four-petalled rosette.
    const QPointF centre = CardGeometry::Centre();
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -13));
    diamond.lineTo(centre + QPointF(9, 0));
    diamond.lineTo(centre + QPointF(0, 13));
    diamond.lineTo(centre + QPointF(-9, 0));
    diamond.closeSubpath();
    painter.fillPath(diamond, pale);
    // The inner diamond is scaled by 0.75 about the centre, giving half-axes of 6.75 and 9.75.
    // This leaves a pale border 2.25 wide at the sides and 3.25 at the top and bottom.
    painter.fillPath(QTransform()
                         .translate(centre.x(), centre.y())
                         .scale(0.75, 0.75)
                         .translate(-centre.x(), -centre.y())
                         .map(diamond),
                     blue);
    for (int petal = 0; petal < 4; ++petal) {
        QPainterPath leaf;
        // Each petal is an ellipse centred 4 above the origin. Turning it in 90-degree steps about
        // the card's centre points the four petals in the four directions.
        leaf.addEllipse(QPointF(0, -4), 1.8, 3.2);
        painter.fillPath(QTransform::fromTranslate(centre.x(), centre.y()).rotate(petal * 90).map(leaf), pale);
    }
    QPainterPath heart;
    heart.addEllipse(centre, 1.5, 1.5);
    // A gold dot of radius 1.5 covers the place where the petals meet.
    painter.fillPath(heart, ArtPalette::Gold());
}
