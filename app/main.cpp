#include "ui/DisplayConnectionGuard.h"
#include "ui/DrawerApplication.h"

int main(int argc, char *argv[])
{
    DisplayConnectionGuard connecting;
    DrawerApplication application(argc, argv);
    connecting.Connected();
    application.Run();
    return 0;
}
