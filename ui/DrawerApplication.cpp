/*
 * Runs the program under the application object it holds. Inside RunGuarded, it names the
 * application, sets its icon and installs the accessibility factory, then builds the main window
 * and the About box, publishes both through wndDrawer and wndAbout, and runs the event loop until
 * it ends.
 */
#include "DrawerApplication.h"

#include "About.h"
#include "AccessibleFactory.h"
#include "ApplicationIcon.h"
#include "ApplicationTitle.h"
#include "ExceptionReport.h"
#include "MainWndDrawer.h"

#ifdef _WIN32
#include "WindowsDialogFont.h"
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
        // Only Windows builds switch to that platform's dialog font.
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
