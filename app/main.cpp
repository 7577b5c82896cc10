#include "ui/About.h"
#include "ui/ApplicationIcon.h"
#include "ui/ApplicationTitle.h"
#include "ui/ExceptionReport.h"
#include "ui/MainWndDrawer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setWindowIcon(ApplicationIcon());
    RunGuarded(nullptr, [] {
        TwndDrawer drawer;
        wndDrawer = &drawer;
        TwndAbout about(&drawer);
        wndAbout = &about;
        drawer.show();
        QApplication::exec();
    });
    return 0;
}
