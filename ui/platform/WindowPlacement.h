#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame (title bar and borders included) is `frame`
// opens: where it stands when it lies inside `available`, else moved just far
// enough to fit. A frame larger than the area keeps its top-left corner, and
// so its title bar, on it.
QPoint FittedPosition(const QRect &frame, const QRect &available);

// The frame of a second window that opens beside the frame `main`: its
// frame's size is `whole`, and it may shrink down to `smallest`. On the first
// side (right, left, below, above) where it fits whole inside `available`,
// else on the side where the largest part of it fits without going below its
// smallest size. When no side has room for that, at its smallest size (or
// what more the side has room for) on the side where, moved inside the area,
// it covers the least of the main window. A side where it would cover one of
// the frames `taken` comes only after every other.
QRect PlaceBeside(const QRect &main, QSize whole, QSize smallest, const QRect &available,
                  const QList<QRect> &taken = {});

// Places the main window's second window `window`, as yet unshown, beside
// it (PlaceBeside), clear of its other second windows on screen.
void PlaceBesideMainWindow(QWidget *window, const QWidget *mainWindow);

// Moves the top-level `window` to `designed`, the place its form was laid
// out at, or just far enough from it that the window lies inside the
// available area of the screen there (the desktop less its panels). Its
// title bar and borders are taken as the designed ones until the window
// manager has framed it.
void PlaceWindow(QWidget *window, QPoint designed);
