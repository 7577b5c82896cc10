#include "IconArtist.h"

#include "Reduction.h"
#include "WindowsPalette.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int SmoothFactor = 8;
constexpr int PaletteFactor = 8;

// Colours of the standard palette, so the 16-colour sizes need no rounding.
const QColor Olive = QColor::fromRgb(WindowsPalette::Colours()[3]);
const QColor Yellow = QColor::fromRgb(WindowsPalette::Colours()[11]);
const QColor Outline = QColor::fromRgb(WindowsPalette::Colours()[0]);

QPointF Polar(qreal radius, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees - 90);
    return QPointF(radius * qCos(radians), radius * qSin(radians));
}

}  // namespace

QImage IconArtist::Supersampled(int size, int factor)
{
    QImage image(size * factor, size * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(factor, factor);
    PaintDesign(painter, size);
    return image;
}

void IconArtist::PaintDesign(QPainter &painter, int size)
{
    // In pixels of the final icon, centre (size / 2, size / 2). Outline and
    // ring keep at least a pixel or two, so the small sizes stay readable.
    const qreal outline = std::max(1.0, size / 32.0);
    const qreal band = std::max(2.0, size * 0.09);
    // The smallest size has room only for a plain star without an outline.
    const bool roomy = size >= 32;
    const qreal innerOutline = roomy ? outline : 0.0;
    const qreal outer = size / 2.0;
    const qreal ringInside = outer - outline - band - innerOutline;
    painter.translate(outer, outer);

    const auto ring = [](qreal from, qreal to) {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), from, from);
        path.addEllipse(QPointF(0, 0), to, to);
        return path;
    };
    painter.fillPath(ring(outer, ringInside), Outline);
    painter.fillPath(ring(outer - outline, outer - outline - band), Olive);
    if (band >= 3) {
        // Light falling from the upper left along the ring.
        QPainterPath highlight;
        const qreal middle = outer - outline - band / 2;
        highlight.arcMoveTo(QRectF(-middle, -middle, 2 * middle, 2 * middle), 100);
        highlight.arcTo(QRectF(-middle, -middle, 2 * middle, 2 * middle), 100, 90);
        QPainterPathStroker stroker;
        stroker.setWidth(band / 3);
        stroker.setCapStyle(Qt::RoundCap);
        painter.fillPath(stroker.createStroke(highlight), Yellow);
    }

    const qreal starOutline = roomy ? outline : 0.0;
    const qreal starOuter = ringInside - (roomy ? std::max(1.0, size * 0.05) : 0.0) - starOutline;
    const qreal starInner = starOuter * 0.42;
    QPainterPath star;
    star.moveTo(Polar(starOuter, 0));
    for (int point = 0; point < 5; ++point) {
        star.lineTo(Polar(starInner, point * 72 + 36));
        star.lineTo(Polar(starOuter, point * 72 + 72));
    }
    star.closeSubpath();
    if (roomy) {
        QPainterPathStroker edge;
        edge.setWidth(2 * starOutline);
        edge.setJoinStyle(Qt::MiterJoin);
        painter.fillPath(edge.createStroke(star), Outline);
    }
    // Shaded arms need room; the smallest star is plain yellow.
    painter.fillPath(star, roomy ? Olive : Yellow);
    for (int point = 0; roomy && point < 5; ++point) {
        QPainterPath facet;
        facet.moveTo(0, 0);
        facet.lineTo(Polar(starOuter, point * 72));
        facet.lineTo(Polar(starInner, point * 72 - 36));
        facet.closeSubpath();
        painter.fillPath(facet, Yellow);
    }
}

QImage IconArtist::Smooth(int size)
{
    return Reduction::Average(Supersampled(size, SmoothFactor), SmoothFactor);
}

QImage IconArtist::SixteenColour(int size)
{
    // Each pixel takes the colour most of its block has; transparent wins
    // when it covers at least half, so the mask keeps a clean edge.
    const QImage big = Supersampled(size, PaletteFactor).convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QHash<QRgb, int> votes;
            for (int row = 0; row < PaletteFactor; ++row)
                for (int column = 0; column < PaletteFactor; ++column)
                    ++votes[big.pixel(x * PaletteFactor + column, y * PaletteFactor + row)];
            QRgb chosen = qRgba(0, 0, 0, 0);
            int best = votes.value(chosen, 0) * 2 >= PaletteFactor * PaletteFactor ? PaletteFactor * PaletteFactor : 0;
            for (auto vote = votes.cbegin(); vote != votes.cend(); ++vote) {
                if (qAlpha(vote.key()) != 0 && (vote.value() > best || (vote.value() == best && vote.key() < chosen))) {
                    best = vote.value();
                    chosen = vote.key();
                }
            }
            icon.setPixel(x, y, chosen);
        }
    }
    return icon;
}
