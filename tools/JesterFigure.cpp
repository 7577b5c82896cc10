#include "JesterFigure.h"

#include "ArtPalette.h"
#include "CardGeometry.h"
#include "GlyphShape.h"

#include <QPainter>

void JesterFigure::Paint(QPainter &painter, const QColor &ink)
{
    const QString word = QStringLiteral("JOKER");
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            painter.translate(CardGeometry::Width, CardGeometry::Height);
            painter.rotate(180);
        }
        for (int letter = 0; letter < word.size(); ++letter)
            painter.fillPath(GlyphShape::Text(word.mid(letter, 1)).translated(2, 3 + letter * 9), ink);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(29.5, 24), 7, 7);
    painter.drawRect(QRectF(21, 32, 17, 30));
    painter.setBrush(ArtPalette::Skin());
    painter.drawEllipse(QPointF(29.5, 25), 5, 5);
}
