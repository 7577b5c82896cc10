#pragma once

#include <QIcon>

// The application icon, a star in a ring, in every size built into the
// program (16, 32, 48, 64, 128 and 256 pixels).
QIcon ApplicationIcon();
