// The program's own start-up, ended at the main window's first paint.
#include "QuitOnFirstPaint.h"
#include "windows/DrawerApplication.h"

int main(int argc, char *argv[])
{
    DrawerApplication application(argc, argv);
    QuitOnFirstPaint quitter;
    application.Run();
    return 0;
}
