#include "ui/windows/DrawerApplication.h"

#include "ui/accessibility/AccessibleFactory.h"
#include "ui/pictures/ApplicationIcon.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/ExceptionReport.h"
#include "ui/windows/About.h"
#include "ui/windows/MainWndDrawer.h"

#ifdef _WIN32
#include "ui/platform/WindowsDialogFont.h"
#endif

DrawerApplication::DrawerApplication(int &argc, char **argv) : application(argc, argv)
{
}

void DrawerApplication::Run()
{
    RunGuarded(nullptr, [] {
        QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
        QApplication::setWindowIcon(ApplicationIcon());
#ifdef _WIN32
        UseWindowsDialogFont();
#endif
        InstallAccessibleFactory();
        TwndDrawer drawer;
        wndDrawer = &drawer;
        TwndAbout about(&drawer);
        wndAbout = &about;
        drawer.show();
        QApplication::exec();
    });
}
