#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <initializer_list>

class QPainter;

// Small painting helpers shared by the card's figures, in 1x card pixels.
class Drawing
{
public:
    static QPainterPath Polygon(std::initializer_list<QPointF> points);
    static QPainterPath Ellipse(QPointF centre, qreal radiusX, qreal radiusY);
    // Edges `shape` with the figures' thin black outline.
    static void Outline(QPainter &painter, const QPainterPath &shape);
    // Fills `shape`, then outlines it.
    static void Outlined(QPainter &painter, const QPainterPath &shape, const QColor &fill);
    // Runs `paint` once as it is and once turned half about the card's
    // centre, as the two ends of a card are printed.
    static void AtBothEnds(QPainter &painter, const std::function<void()> &paint);
};
