#pragma once

#include <QIcon>

// The icon the forms show: the application's, once the program has set it,
// so that its pictures are decoded once; under a program that set none, the
// card drawer's own.
QIcon ProgramIcon();
