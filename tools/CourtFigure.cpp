/*
 * Paints the framed court picture of a Jack, Queen or King. Paint fills the inner frame and draws
 * the upper half inside Drawing::AtBothEnds, under a clip that stops at the middle. It then lays a
 * frame-coloured line over the middle. PaintHalf paints that half back to front, each layer over
 * the last: the Queen's gold backing, the robe and its pattern, the front panel, the near arm, the
 * prop with the far arm, the collar, the face, the headwear and the suit's mark. Rank picks the
 * prop and headwear, and suit picks the colours.
 */
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "CardGeometry.h"
#include "Drawing.h"
#include "SmallPip.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The frame sits ten pixels in from each side and seven from the top and bottom of the 59 x 79
// card.
const QRectF Frame(10, 7, 39, 65);
const qreal Middle = CardGeometry::Height / 2.0;
// The figure stands a little left of centre, leaving room for what it holds.
const qreal Axis = 28;

// The robe runs from the hem at y 41, a little below the middle, up to the shoulders at y 25,
// between x 12 and 44; the clip cuts it at the middle.
QPainterPath Robe()
{
    QPainterPath robe;
    robe.moveTo(12, 41);
    robe.lineTo(12.5, 32);
    robe.cubicTo(13, 28, 16, 26.5, Axis - 6, 25);
    robe.lineTo(Axis + 6, 25);
    robe.cubicTo(Axis + 12, 26.5, Axis + 15, 28, Axis + 15.5, 32);
    robe.lineTo(Axis + 16, 41);
    robe.closeSubpath();
    return robe;
}

}  // namespace

void CourtFigure::Paint(QPainter &painter, int suit, int rank)
{
    painter.fillRect(Frame, ArtPalette::Frame());
    painter.fillRect(Frame.adjusted(1, 1, -1, -1), ArtPalette::Face());
    Drawing::AtBothEnds(painter, [&] {
        // The clip starts at y 8 with a height of 39.5 - 7 - 1.5 = 31, so it ends at 39, where the
        // middle line begins.
        painter.setClipRect(QRectF(Frame.left() + 1, Frame.top() + 1, Frame.width() - 2, Middle - Frame.top() - 1.5));
        PaintHalf(painter, suit, rank);
    });
    // Drawn last, so it lies over whatever was painted at the middle.
    painter.fillRect(QRectF(Frame.left(), Middle - 0.5, Frame.width(), 1), ArtPalette::Frame());
}

void CourtFigure::PaintHalf(QPainter &painter, int suit, int rank)
{
    // Each suit dresses in its own colour, trimmed in blue for the red suits
    // and in red for the black ones.
    const bool redSuit = ArtPalette::InkFor(suit) == ArtPalette::Red();
    const QColor robe = ArtPalette::RobeFor(suit);
    const QColor accent = redSuit ? ArtPalette::Blue() : ArtPalette::Red();
    const qreal x = Axis;

    // The Queen's gold shape is painted first, so the robe, face and headwear are drawn over it.
    if (rank == 12)
        Drawing::Outlined(painter, Drawing::Polygon({{x - 7, 30}, {x - 7, 17}, {x, 10}, {x + 7, 17}, {x + 7, 30}}),
                          ArtPalette::Gold());

    // Robe with a gold hem at the shoulders and a front panel.
    Drawing::Outlined(painter, Robe(), robe);
    painter.save();
    // IntersectClip keeps the half's clip from Paint, and save and restore drop the robe clip
    // before the panels are drawn.
    painter.setClipPath(Robe(), Qt::IntersectClip);
    // Rows fall at y 31, 34.5 and 38; int(y) % 2 shifts only the first row (31 is odd) by 1.75, so
    // it starts at 16.75 and the others start at 15.
    for (qreal y = 31; y < 41; y += 3.5)
        for (qreal column = 15 + (int(y) % 2) * 1.75; column < 46; column += 3.5)
            painter.fillPath(
                Drawing::Polygon({{column, y - 0.8}, {column + 0.8, y}, {column, y + 0.8}, {column - 0.8, y}}),
                ArtPalette::Gold());
    painter.restore();
    Drawing::Outlined(painter, Drawing::Polygon({{x - 4, 41}, {x - 3, 26}, {x + 3, 26}, {x + 4, 41}}),
                      ArtPalette::Gold());
    // The accent strip sits within the gold panel, which stays visible as its border.
    Drawing::Outlined(painter, Drawing::Polygon({{x - 2.5, 41}, {x - 1.6, 28}, {x + 1.6, 28}, {x + 2.5, 41}}), accent);

    // The near arm crosses the chest; the far one holds the emblem of the rank.
    QPainterPath sleeve;
    sleeve.moveTo(13, 34);
    sleeve.cubicTo(14, 29, 18, 28, 21, 30);
    sleeve.lineTo(x - 1, 34);
    sleeve.lineTo(x - 2, 37.5);
    sleeve.lineTo(19, 37);
    sleeve.closeSubpath();
    Drawing::Outlined(painter, sleeve, accent);
    Drawing::Outlined(painter, Drawing::Polygon({{x - 2.5, 33.5}, {x - 1, 33.8}, {x - 2, 38}, {x - 3.5, 37.5}}),
                      ArtPalette::Gold());
    Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x + 0.5, 36), 2, 1.8), ArtPalette::Skin());
    PaintProp(painter, rank, accent);

    // Collar: ermine for the King, lace for the others.
    const QPainterPath collar =
        Drawing::Polygon({{x - 8, 25}, {x - 5, 28}, {x, 29}, {x + 5, 28}, {x + 8, 25}, {x, 23}});
    Drawing::Outlined(painter, collar, ArtPalette::Face());
    if (rank == 13) {
        for (const QPointF fleck : {QPointF(x - 5, 26), QPointF(x, 27), QPointF(x + 5, 26)})
            painter.fillRect(QRectF(fleck.x() - 0.5, fleck.y() - 0.5, 1, 1.5), ArtPalette::Black());
    }

    // Face with eyes and mouth; the King's beard covers his chin.
    const qreal faceCentreY = 18.5;
    // Drawn after the collar, the face's lower edge at 18.5 + 5.3 = 23.8 overlaps the collar's top
    // at 23.
    Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x, faceCentreY), 4.5, 5.3), ArtPalette::Skin());
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(x - 4.5, 19);
        beard.cubicTo(x - 4.5, 25, x - 2, 27.5, x, 28);
        beard.cubicTo(x + 2, 27.5, x + 4.5, 25, x + 4.5, 19);
        beard.cubicTo(x + 3, 21.5, x - 3, 21.5, x - 4.5, 19);
        Drawing::Outlined(painter, beard, ArtPalette::Gold());
    } else {
        painter.fillRect(QRectF(x - 1, 21, 2, 1), ArtPalette::Red());
    }
    painter.fillRect(QRectF(x - 2.5, 17, 1, 1), ArtPalette::Black());
    painter.fillRect(QRectF(x + 1.5, 17, 1, 1), ArtPalette::Black());

    // Headwear comes after the face so that its band covers the top of the head, whose ellipse
    // reaches up to 18.5 - 5.3 = 13.2.
    PaintHeadwear(painter, rank, accent);

    // The suit's mark beside the head, a pixel clear of the frame.
    painter.fillPath(SmallPip::Outline(suit).translated(Frame.left() + 2, Frame.top() + 2), ArtPalette::InkFor(suit));
}

void CourtFigure::PaintHeadwear(QPainter &painter, int rank, const QColor &accent)
{
    const qreal x = Axis;
    if (rank == 13) {
        // A crown of three points with a jewelled band.
        Drawing::Outlined(
            painter,
            Drawing::Polygon(
                {{x - 5, 14.5}, {x - 5.5, 8}, {x - 2.5, 11}, {x, 7.5}, {x + 2.5, 11}, {x + 5.5, 8}, {x + 5, 14.5}}),
            ArtPalette::Gold());
        // The jewel sits on the band below the central point.
        Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x, 12.8), 1, 1), accent);
    } else if (rank == 12) {
        Drawing::Outlined(painter,
                          Drawing::Polygon({{x - 4.5, 14.5},
                                            {x - 4.5, 10.5},
                                            {x - 2.2, 12},
                                            {x, 9},
                                            {x + 2.2, 12},
                                            {x + 4.5, 10.5},
                                            {x + 4.5, 14.5}}),
                          ArtPalette::Gold());
        // Here the jewel crowns the central point at y 9.
        Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x, 9), 1, 1), accent);
    } else {
        // A soft cap with a plume.
        QPainterPath cap;
        cap.moveTo(x - 6, 15);
        cap.cubicTo(x - 6, 8.5, x + 6, 8, x + 6.5, 14.5);
        cap.closeSubpath();
        Drawing::Outlined(painter, cap, accent);
        QPainterPath plume;
        plume.moveTo(x + 2, 11);
        plume.cubicTo(x + 6, 6, x + 12, 7.5, x + 13, 11);
        plume.cubicTo(x + 9, 9.5, x + 6, 10, x + 3, 12.5);
        plume.closeSubpath();
        Drawing::Outlined(painter, plume, ArtPalette::Gold());
        // The gold band, from 13.5 to 15.2, covers the cap's lower edge.
        Drawing::Outlined(painter,
                          Drawing::Polygon({{x - 6.5, 13.5}, {x + 6.5, 13.5}, {x + 6.5, 15.2}, {x - 6.5, 15.2}}),
                          ArtPalette::Gold());
    }
}

void CourtFigure::PaintProp(QPainter &painter, int rank, const QColor &accent)
{
    // The prop stands at x 43, 15 pixels right of the figure's axis.
    const qreal x = 43;
    if (rank == 13) {
        // A sword held upright.
        Drawing::Outlined(painter, Drawing::Polygon({{x - 1, 27}, {x - 1, 11}, {x, 8.5}, {x + 1, 11}, {x + 1, 27}}),
                          ArtPalette::Face());
        Drawing::Outlined(painter, Drawing::Polygon({{x - 3.5, 26.5}, {x + 3.5, 26.5}, {x + 3.5, 28}, {x - 3.5, 28}}),
                          ArtPalette::Gold());
    } else if (rank == 12) {
        // A flower on a long stem.
        Drawing::Outlined(painter, Drawing::Polygon({{x - 0.5, 30}, {x - 0.5, 14}, {x + 0.5, 14}, {x + 0.5, 30}}),
                          ArtPalette::Black());
        for (int petal = 0; petal < 5; ++petal) {
            // Five petals are placed at 72-degree steps; each ellipse, centred 2.2 above the
            // origin, is turned about the origin and then moved to the flower's centre at 43, 13.
            const QTransform turn = QTransform::fromTranslate(x, 13).rotate(petal * 72);
            Drawing::Outlined(painter, turn.map(Drawing::Ellipse(QPointF(0, -2.2), 1.4, 1.9)), accent);
        }
        // The gold centre is drawn after the petals to cover where they meet.
        Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x, 13), 1.2, 1.2), ArtPalette::Gold());
    } else {
        // A halberd.
        Drawing::Outlined(painter, Drawing::Polygon({{x - 0.5, 33}, {x - 0.5, 12}, {x + 0.5, 12}, {x + 0.5, 33}}),
                          ArtPalette::Black());
        Drawing::Outlined(painter, Drawing::Polygon({{x, 8}, {x + 1.5, 12}, {x, 13}, {x - 1.5, 12}}),
                          ArtPalette::Face());
        Drawing::Outlined(painter, Drawing::Polygon({{x + 0.5, 13}, {x + 4, 12}, {x + 4, 17}, {x + 0.5, 16}}),
                          ArtPalette::Face());
    }
    // The far sleeve and the hand round the shaft.
    Drawing::Outlined(painter, Drawing::Polygon({{35, 26}, {39, 26.5}, {x + 1.5, 30}, {x - 1, 33}, {37, 31}}), accent);
    Drawing::Outlined(painter, Drawing::Ellipse(QPointF(x, 30.5), 2, 1.8), ArtPalette::Skin());
}
