#pragma once

#include <QFont>
#include <QList>

class QWidget;

// The forms are laid out in fixed pixels for a narrow 8-point font that
// Linux desktops lack. This gives the desktop's own font at the largest pixel
// size, up to `largestPixelSize`, at which the text of every label, button
// and field among `controls` fits inside it; word-wrapped labels may take
// several lines.
QFont FittedFont(int largestPixelSize, const QList<QWidget *> &controls);
