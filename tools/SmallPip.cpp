#include "SmallPip.h"

#include <QTransform>

#include <stdexcept>
#include <string>

namespace {

// The marks are symmetric: each is traced as its left half, up to the
// cell's vertical middle, and joined with its mirror image.
QPainterPath WithMirror(const QPainterPath &leftHalf)
{
    const QTransform mirror(-1, 0, 0, 1, SmallPip::Width, 0);
    return leftHalf.united(mirror.map(leftHalf));
}

}  // namespace

QPainterPath SmallPip::Outline(int suit)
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
        throw std::invalid_argument("SmallPip::Outline: no mark for suit " + std::to_string(suit));
    }
}

QPainterPath SmallPip::Club()
{
    // The top lobe wider than tall and the side lobes set low, so that a
    // neck one pixel wide separates them: the notches of a real club are
    // less than a pixel deep at this size and would fill in.
    QPainterPath lobes;
    lobes.addEllipse(QPointF(3.5, 1.8), 2.1, 1.8);
    lobes.addEllipse(QPointF(1.6, 5.1), 1.6, 1.6);
    QPainterPath neck;
    neck.addRect(3, 2, 0.5, 4);
    QPainterPath stem;
    stem.moveTo(3, 5);
    stem.lineTo(3.5, 5);
    stem.lineTo(3.5, 9);
    stem.lineTo(2, 9);
    stem.quadTo(2.8, 8.4, 3, 7);
    stem.closeSubpath();
    return WithMirror(lobes.united(neck).united(stem));
}

QPainterPath SmallPip::Spade()
{
    // From a point on the middle pixel's column down to full width, round
    // lobes, and a stem on the same column.
    QPainterPath half;
    half.moveTo(3.5, 0);
    half.cubicTo(2.8, 1.2, 0, 2.4, 0, 4.5);
    half.cubicTo(0, 5.6, 0.7, 6.2, 1.6, 6.2);
    half.cubicTo(2.3, 6.2, 2.8, 5.9, 3, 5.3);
    half.lineTo(3, 7);
    half.quadTo(2.8, 8.4, 2, 9);
    half.lineTo(3.5, 9);
    half.closeSubpath();
    return WithMirror(half);
}

QPainterPath SmallPip::Heart()
{
    QPainterPath half;
    half.moveTo(3.5, 8);
    half.cubicTo(2.8, 6.8, 0, 5, 0, 2.2);
    half.cubicTo(0, 0.8, 0.8, 0, 1.8, 0);
    half.cubicTo(2.7, 0, 3.3, 0.6, 3.5, 1.3);
    half.closeSubpath();
    return WithMirror(half);
}

QPainterPath SmallPip::Diamond()
{
    QPainterPath half;
    half.moveTo(3.5, 0);
    half.quadTo(2, 2.6, 0.5, 4.5);
    half.quadTo(2, 6.4, 3.5, 9);
    half.closeSubpath();
    return WithMirror(half);
}
