#include "ui/DrawerApplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    RunDrawerApplication();
    return 0;
}
