/*
 * Creates the QApplication, then in Run sets the name, icon, font and accessible factory before
 * making the main window and the About box and running the event loop, all inside RunGuarded.
 */
#include "windows/DrawerApplication.h"

#include "accessibility/AccessibleFactory.h"
#include "pictures/ApplicationIcon.h"
#include "platform/ApplicationTitle.h"
#include "platform/RunGuarded.h"
#include "windows/About.h"
#include "windows/MainWndDrawer.h"

#ifdef _WIN32
#include "platform/WindowsDialogFont.h"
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
        // Both globals point at stack objects that live only until exec returns and the lambda
        // ends; the About box clears wndAbout when destroyed.
        wndAbout = &about;
        drawer.show();
        QApplication::exec();
    });
}
