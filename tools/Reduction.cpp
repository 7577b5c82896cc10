/*
 * Shrinks a supersampled picture to its final size by averaging square blocks, and rounds a
 * picture's colours to 5 bits a channel. Average sums each block in premultiplied form, so a
 * transparent sample adds no colour, then divides by the block's alpha to give straight ARGB32.
 * ToFiveBitChannels drops alpha and rewrites every pixel of an opaque copy.
 */
#include "Reduction.h"

#include <algorithm>
#include <stdexcept>

QImage Reduction::Average(const QImage &image, int factor)
{
    // A 118 x 158 image passes at factor 2 but fails at 3, since 118 % 3 is 1.
    if (factor < 1 || image.width() % factor != 0 || image.height() % factor != 0)
        throw std::invalid_argument("Reduction::Average: the image is not a whole number of blocks");
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage reduced(source.width() / factor, source.height() / factor, QImage::Format_ARGB32);
    const int blockArea = factor * factor;
    for (int y = 0; y < reduced.height(); ++y) {
        auto *target = reinterpret_cast<QRgb *>(reduced.scanLine(y));
        for (int x = 0; x < reduced.width(); ++x) {
            int sum[4] = {};
            for (int row = 0; row < factor; ++row) {
                const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y * factor + row));
                for (int column = 0; column < factor; ++column) {
                    const QRgb pixel = line[x * factor + column];
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                    sum[3] += qAlpha(pixel);
                }
            }
            // Undone premultiplication in plain integers, so the result is the
            // same whichever vector unit the machine has.
            const int alphaSum = sum[3];
            const auto colour = [&](int channel) {
                // Two opaque red and two clear pixels in a 2 x 2 block give red 510 and alpha 510,
                // so (510*255+255)/510 = 255 and alpha (510+2)/4 = 128; a block with no alpha at
                // all comes out black.
                return alphaSum == 0 ? 0 : std::min(255, (sum[channel] * 255 + alphaSum / 2) / alphaSum);
            };
            target[x] = qRgba(colour(0), colour(1), colour(2), (alphaSum + blockArea / 2) / blockArea);
        }
    }
    return reduced;
}

QImage Reduction::ToFiveBitChannels(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    const auto fiveBits = [](int value) {
        // Rounds to the nearest of 0..31: 200 gives 6327/255 = 24 and 255 gives 31.
        const int rounded = (value * 31 + 127) / 255;
        // Repeating the top bits maps 31 to 255 and 24 to 192 | 6 = 198.
        return (rounded << 3) | (rounded >> 2);
    };
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qRgb(fiveBits(qRed(line[x])), fiveBits(qGreen(line[x])), fiveBits(qBlue(line[x])));
    }
    return result;
}
