#pragma once

#include <QImage>

#include <cstdlib>

// How far apart two images of one size are: the mean difference of their
// red, green, blue and alpha values, 0 to 255.
inline double MeanDifference(const QImage &first, const QImage &second)
{
    double total = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
                + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    return total / (4.0 * first.width() * first.height());
}
