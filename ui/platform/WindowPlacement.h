#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame (title bar and borders included) is `frame`
// opens: where it stands when it lies inside `available`, else moved just far
// enough to fit. A frame larger than the area keeps its top-left corner, and
// so its title bar, on it.
QPoint FittedPosition(const QRect &frame, const QRect &available);

// Moves the top-level `window` to `designed`, the place its form was laid
// out at, or just far enough from it that the window lies inside the
// available area of the screen there (the desktop less its panels). Its
// title bar and borders are taken as the designed ones until the window
// manager has framed it.
void PlaceWindow(QWidget *window, QPoint designed);
