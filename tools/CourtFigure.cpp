#include "CourtFigure.h"

#include "ArtPalette.h"
#include "CardGeometry.h"
#include "SuitShape.h"

#include <QPainter>

void CourtFigure::Paint(QPainter &painter, int suit, int rank)
{
    const QRectF frame(10, 7, 39, 65);
    painter.fillRect(frame, ArtPalette::Frame());
    painter.fillRect(frame.adjusted(1, 1, -1, -1), ArtPalette::Face());
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            painter.translate(CardGeometry::Width, CardGeometry::Height);
            painter.rotate(180);
        }
        painter.fillRect(QRectF(18, 20, 23, 19.5), rank == 13 ? ArtPalette::Red() : ArtPalette::Blue());
        painter.setBrush(ArtPalette::Skin());
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(29.5, 17), 5, 6);
        painter.fillRect(QRectF(24, 8, 11, 5), ArtPalette::Gold());
        const QTransform pip = QTransform::fromTranslate(14.5, 12).scale(5, 5);
        painter.fillPath(pip.map(SuitShape::Pip(suit)), ArtPalette::InkFor(suit));
        painter.restore();
    }
}
