/*
 * Turns text into one fillable outline. Each character's centre line is stroked one step wide and
 * placed at a running left edge. It is then laid down a second time one step to the right, which
 * makes it bold. Text asks CentreLine for the shape and CentreLineWidth for the advance, so the
 * two must agree for the gap between letters to stay constant. A character with no glyph throws.
 */
#include "GlyphShape.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <stdexcept>

namespace {

// One clear step between glyphs, added after each glyph's bold ink.
constexpr qreal LetterGap = 1.0;
// A stroke and its copy one step to the right: vertical strokes come out two
// steps wide and horizontal ones one, as in a bold pixel face.
constexpr qreal BoldWidth = 2.0;

}  // namespace

QPainterPath GlyphShape::CentreLine(QChar character)
{
    QPainterPath path;
    // toLatin1 gives 0 for characters outside Latin-1, so they fall to the default case and throw
    // like any other unknown character.
    switch (character.toLatin1()) {
    case 'A':
        path.moveTo(0, 6);
        path.lineTo(0, 2);
        path.cubicTo(0, 0.6, 1, 0, 2, 0);
        path.cubicTo(3, 0, 4, 0.6, 4, 2);
        path.lineTo(4, 6);
        path.moveTo(0, 3);
        path.lineTo(4, 3);
        break;
    case '1':
        // The flag makes it a one beside the nought of 10, not a bar.
        path.moveTo(0, 1);
        path.lineTo(1, 1);
        path.moveTo(1, 0);
        path.lineTo(1, 6);
        break;
    case '2':
        path.moveTo(0, 1.2);
        path.cubicTo(0.4, -0.3, 4, -0.4, 4, 1.6);
        path.cubicTo(4, 3.2, 0, 4.4, 0, 6);
        path.lineTo(4, 6);
        break;
    case '3':
        path.moveTo(0, 0);
        path.lineTo(4, 0);
        path.lineTo(1.6, 2.4);
        path.cubicTo(4.2, 2.2, 4.4, 6.2, 1.9, 6);
        path.cubicTo(1.1, 6, 0.4, 5.6, 0, 5);
        break;
    case '4':
        path.moveTo(3, 6);
        path.lineTo(3, 0);
        path.lineTo(0, 4);
        path.lineTo(4, 4);
        break;
    case '5':
        path.moveTo(4, 0);
        path.lineTo(0, 0);
        path.lineTo(0, 2.6);
        path.cubicTo(2, 1.8, 4, 2.4, 4, 4.2);
        path.cubicTo(4, 6.3, 0.8, 6.4, 0, 5.1);
        break;
    case '6':
        path.addEllipse(QRectF(0, 2.6, 4, 3.4));
        path.moveTo(0, 4.3);
        path.cubicTo(0, 1.4, 1.4, 0, 3.6, 0.2);
        break;
    case '7':
        path.moveTo(0, 0);
        path.lineTo(4, 0);
        path.cubicTo(2.6, 1.8, 1.6, 3.8, 1.5, 6);
        break;
    case '8':
        path.addEllipse(QRectF(0.3, 0, 3.4, 2.8));
        path.addEllipse(QRectF(0, 2.8, 4, 3.2));
        break;
    case '9':
        // Nine is six turned half about (2, 3). The map sends (x, y) to (4 - x, 6 - y), so six's
        // bowl at y 2.6 to 6 moves to y 0 to 3.4 and its tail ends at the lower left.
        path = QTransform(-1, 0, 0, -1, 4, 6).map(CentreLine('6'));
        break;
    case '0':
        // Narrow, to keep 10 in the corner's column, with straight sides so
        // that its one-pixel bowl stays open at 1x.
        path.addRoundedRect(QRectF(0, 0, CentreLineWidth(character), 6), 1.2, 1.2);
        break;
    case 'O':
        path.addEllipse(QRectF(0, 0, CentreLineWidth(character), 6));
        break;
    case 'J':
        path.moveTo(1, 0);
        path.lineTo(4, 0);
        path.moveTo(3, 0);
        path.lineTo(3, 4.4);
        path.cubicTo(3, 6.4, 0.2, 6.4, 0, 4.6);
        break;
    case 'Q':
        path.addEllipse(QRectF(0, 0, 4, 5.6));
        path.moveTo(2.4, 4.4);
        path.lineTo(4, 6);
        break;
    case 'K':
        path.moveTo(0, 0);
        path.lineTo(0, 6);
        path.moveTo(4, 0);
        path.lineTo(0.5, 3.6);
        path.moveTo(1.6, 2.6);
        path.lineTo(4, 6);
        break;
    case 'E':
        path.moveTo(4, 0);
        path.lineTo(0, 0);
        path.lineTo(0, 6);
        path.lineTo(4, 6);
        path.moveTo(0, 3);
        path.lineTo(3, 3);
        break;
    case 'R':
        path.moveTo(0, 6);
        path.lineTo(0, 0);
        path.lineTo(2.2, 0);
        path.cubicTo(4.4, 0, 4.4, 3, 2.2, 3);
        path.lineTo(0, 3);
        path.moveTo(2, 3);
        path.lineTo(4, 6);
        break;
    default:
        throw std::invalid_argument(std::string("GlyphShape: no glyph for '") + character.toLatin1() + "'");
    }
    return path;
}

// These are centre-line widths, not ink widths. Text adds half a step of stroke on each side and
// one step for the bold copy.
qreal GlyphShape::CentreLineWidth(QChar character)
{
    switch (character.toLatin1()) {
    case '1':
        return 1;
    case '0':
        return 3;
    default:
        return 4;
    }
}

QPainterPath GlyphShape::Text(const QString &text)
{
    QPainterPathStroker stroker;
    // A one-step stroke with square caps and mitred joins, so line ends fill out whole cells and
    // corners stay square.
    stroker.setWidth(1.0);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);

    QPainterPath outline;
    // Winding fill keeps the areas where strokes and the shifted copy overlap filled instead of
    // cancelling them out.
    outline.setFillRule(Qt::WindingFill);
    qreal left = 0;
    for (const QChar character : text) {
        // The half-stroke offset puts whole-number centre lines on pixel centres.
        const QTransform place = QTransform::fromTranslate(left + 0.5, 0.5);
        const QPainterPath stroke = place.map(stroker.createStroke(CentreLine(character)));
        outline.addPath(stroke);
        // BoldWidth - 1 is 1: the copy sits one step right, so a vertical stroke covers two cells
        // and a horizontal one stays one cell high.
        outline.addPath(stroke.translated(BoldWidth - 1, 0));
        // For "10", '1' starts at 0 and inks 0 to 3 (0.5 offset, 1 width, 0.5 half-stroke, 1
        // bold). The advance is 1 + 2 + 1 = 4, so '0' starts at 4 and inks to 4 + 0.5 + 3 + 0.5 +
        // 1 = 9.
        left += CentreLineWidth(character) + BoldWidth + LetterGap;
    }
    return outline;
}
