#pragma once

#include <QIcon>
#include <QPixmap>

// The application icon, a star in a ring, in the sizes a window icon is
// asked for (16, 32, 48 and 64 pixels). The larger sizes are installed for
// the desktop and not built into the program.
QIcon ApplicationIcon();

// The icon the application shows; built afresh where it has none, as for a
// window made under another application.
QIcon ShownApplicationIcon();

// That icon at `size` layout pixels for a screen of `devicePixelRatio`: the
// built-in image of that many device pixels, else the next larger one, else
// the largest, smoothly scaled to them.
QPixmap ShownApplicationIcon(int size, qreal devicePixelRatio);
