// The program's own start-up, ended at the main window's first paint.
#include "QuitOnFirstPaint.h"
#include "ui/DrawerApplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitOnFirstPaint quitter;
    RunDrawerApplication();
    return 0;
}
