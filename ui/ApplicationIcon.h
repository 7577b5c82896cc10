#pragma once

#include <QIcon>

// The application icon, a star in a ring, in the sizes a window icon is
// asked for (16, 32, 48 and 64 pixels). The larger sizes are installed for
// the desktop and not built into the program.
QIcon ApplicationIcon();

// The icon the application shows; built afresh where it has none, as for a
// window made under another application.
QIcon ShownApplicationIcon();
