#pragma once

#include <QFont>
#include <QList>

class QWidget;

// Smaller text does not read on a screen of 96 pixels per inch; on a denser
// screen the same size takes more pixels and reads better still.
constexpr int ReadablePixelSize = 9;

// The application's font at the pixel size a form was laid out for.
QFont DesignFont(int pixelSize);

// The forms are laid out in fixed pixels for a narrow 8-point font that
// other desktops lack, so one control's text may not fit where the others'
// do. Each label, button and field among `controls` keeps the font it has
// where its text fits. A label whose text does not fit first takes the free
// room to its right, up to the next control (a space short of the next
// label); whatever still does not fit gets a font of its own, the largest
// that fits but never smaller than ReadablePixelSize: better cut short than
// unreadable.
void FitFonts(const QList<QWidget *> &controls);
