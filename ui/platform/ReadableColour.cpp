/*
 * Measures the contrast of two colours from their relative luminance and, when a text colour falls
 * short of ReadableContrast on a background, blends it step by step towards white or black until
 * it reads. RelativeLuminance feeds ContrastRatio, which ReadableOn calls for each candidate.
 */
#include "platform/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(double value)
{
    // The sRGB curve: straight below 0.04045, a power of 2.4 above, mapping 0 to 0 and 1 to 1.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF())
        + 0.0722 * LinearChannel(rgb.blueF());
}

QColor Blend(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

}  // namespace

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double first = RelativeLuminance(one);
    const double second = RelativeLuminance(other);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor &text, const QColor &background)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor extreme = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    constexpr int Steps = 32;
    for (int step = 0; step < Steps; ++step) {
        // The share runs 0, 1/32 … 31/32, so step 0 tries the text colour unchanged; when no blend
        // reads, the pure extreme is returned.
        const QColor blended = Blend(text.toRgb(), extreme, double(step) / Steps);
        if (ContrastRatio(blended, background) >= ReadableContrast)
            return blended;
    }
    return extreme;
}
