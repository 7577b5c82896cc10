#pragma once

#include <QColor>

// The least contrast at which text reads well (4.5:1).
constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white), from their relative luminance.
double ContrastRatio(const QColor &one, const QColor &other);

// `text` when it reads on `background`; else `text` blended towards white
// or black, whichever stands out more there, just far enough to read.
QColor ReadableOn(const QColor &text, const QColor &background);
