#pragma once

#include <QIcon>

// The application icon, a star in a ring, in the sizes a window icon is
// asked for (16, 32, 48 and 64 pixels). The larger sizes are installed for
// the desktop and not built into the program.
QIcon ApplicationIcon();
