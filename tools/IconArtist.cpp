#include "IconArtist.h"

#include "Reduction.h"
#include "WindowsPalette.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int SmoothFactor = 8;
constexpr int PaletteFactor = 8;

const QColor Olive(0x80, 0x80, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Outline(0x00, 0x00, 0x00);

QPointF Polar(qreal radius, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees - 90);
    return QPointF(radius * qCos(radians), radius * qSin(radians));
}

} // namespace

QImage IconArtist::Supersampled(int size, int factor)
{
    QImage image(size * factor, size * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size * factor, size * factor);
    PaintDesign(painter);
    return image;
}

void IconArtist::PaintDesign(QPainter &painter)
{
    // Design space: the unit square, centre (0.5, 0.5).
    painter.translate(0.5, 0.5);
    painter.setPen(Qt::NoPen);

    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 0.5, 0.5);
    ring.addEllipse(QPointF(0, 0), 0.36, 0.36);
    painter.fillPath(ring, Outline);
    QPainterPath ringBody;
    ringBody.addEllipse(QPointF(0, 0), 0.45, 0.45);
    ringBody.addEllipse(QPointF(0, 0), 0.41, 0.41);
    painter.fillPath(ringBody, Olive);

    const qreal outer = 0.33;
    const qreal inner = 0.14;
    QPainterPath star;
    star.moveTo(Polar(outer, 0));
    for (int point = 0; point < 5; ++point) {
        star.lineTo(Polar(inner, point * 72 + 36));
        star.lineTo(Polar(outer, point * 72 + 72));
    }
    star.closeSubpath();
    painter.fillPath(star, Olive);
    // Each arm's upper-left half catches the light.
    for (int point = 0; point < 5; ++point) {
        QPainterPath facet;
        facet.moveTo(0, 0);
        facet.lineTo(Polar(outer, point * 72));
        facet.lineTo(Polar(inner, point * 72 - 36));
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
