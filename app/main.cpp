#include "ui/DrawerApplication.h"

int main(int argc, char *argv[])
{
    DrawerApplication application(argc, argv);
    application.Run();
    return 0;
}
