/*
 * Returns the application's window icon, or ApplicationIcon when none is set.
 */
#include "ProgramIcon.h"

#include "ApplicationIcon.h"

#include <QGuiApplication>

QIcon ProgramIcon()
{
    const QIcon programs = QGuiApplication::windowIcon();
    return programs.isNull() ? ApplicationIcon() : programs;
}
