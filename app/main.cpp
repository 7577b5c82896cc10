#include "windows/DrawerApplication.h"

#ifndef _WIN32
#include "platform/DisplayConnectionGuard.h"
#endif

int main(int argc, char *argv[])
{
#ifdef _WIN32
    // Windows always has a desktop to show the window on.
    DrawerApplication application(argc, argv);
#else
    DisplayConnectionGuard connecting;
    DrawerApplication application(argc, argv);
    connecting.Connected();
#endif
    application.Run();
    return 0;
}
