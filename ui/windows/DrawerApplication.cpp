#include "ui/windows/DrawerApplication.h"

#include "ui/windows/About.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "ui/pictures/ApplicationIcon.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/ExceptionReport.h"
#include "ui/windows/MainWndDrawer.h"

DrawerApplication::DrawerApplication(int &argc, char **argv) : application(argc, argv)
{
}

void DrawerApplication::Run()
{
    RunGuarded(nullptr, [] {
        QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
        QApplication::setWindowIcon(ApplicationIcon());
        InstallAccessibleFactory();
        TwndDrawer drawer;
        wndDrawer = &drawer;
        TwndAbout about(&drawer);
        wndAbout = &about;
        drawer.show();
        QApplication::exec();
    });
}
