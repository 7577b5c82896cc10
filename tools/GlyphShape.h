#pragma once

#include <QPainterPath>
#include <QString>

// Letters and digits drawn as stroked centre lines, so the art never depends
// on the fonts a machine has. A glyph's centre lines lie on a grid whose cells
// are one stroke wide: with a stroke of one pixel at a whole-pixel origin the
// straight parts cover whole pixels. The face is bold: vertical strokes are
// two steps wide. Every glyph is seven steps high.
class GlyphShape
{
public:
    // The outline of `text` (characters of "0123456789AJQKOER"), its top-left
    // corner at the origin, in units of the stroke width (steps).
    static QPainterPath Text(const QString &text);
    static constexpr qreal Height = 7.0;

private:
    static QPainterPath CentreLine(QChar character);
    static qreal CentreLineWidth(QChar character);
};
