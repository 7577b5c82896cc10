/*
 * Builds closed shapes and paints them with one shared thin black outline. Outlined fills before
 * stroking so the outline lies on top, and AtBothEnds saves and restores the painter around each
 * pass so both passes start from the caller's transform.
 */
#include "Drawing.h"

#include "ArtPalette.h"
#include "CardGeometry.h"

#include <QPainter>
#include <QPolygonF>

namespace {

constexpr qreal OutlineWidth = 0.6;

}  // namespace

QPainterPath Drawing::Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Drawing::Ellipse(QPointF centre, qreal radiusX, qreal radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

void Drawing::Outline(QPainter &painter, const QPainterPath &shape)
{
    painter.strokePath(shape, QPen(ArtPalette::Black(), OutlineWidth));
}

void Drawing::Outlined(QPainter &painter, const QPainterPath &shape, const QColor &fill)
{
    painter.fillPath(shape, fill);
    Outline(painter, shape);
}

void Drawing::AtBothEnds(QPainter &painter, const std::function<void()> &paint)
{
    painter.save();
    paint();
    painter.restore();
    painter.save();
    // Translating to the far corner and then turning 180 degrees sends (x, y) to (Width - x,
    // Height - y), which is the half turn about the card's centre.
    painter.translate(CardGeometry::Width, CardGeometry::Height);
    painter.rotate(180);
    paint();
    painter.restore();
}
