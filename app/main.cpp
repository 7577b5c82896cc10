#include "ui/platform/DisplayConnectionGuard.h"
#include "ui/windows/DrawerApplication.h"

int main(int argc, char *argv[])
{
    DisplayConnectionGuard connecting;
    DrawerApplication application(argc, argv);
    connecting.Connected();
    application.Run();
    return 0;
}
