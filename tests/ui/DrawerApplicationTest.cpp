// The program's start-up, run for real: the application titled and given its
// icon, the main window shown, the About box waiting hidden beside it, and
// both gone once the main window closes and the event loop ends.
#include "ui/About.h"
#include "ui/ApplicationTitle.h"
#include "ui/DrawerApplication.h"
#include "ui/MainWndDrawer.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

int failures = 0;

void Expect(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    DrawerApplication application(argc, argv);
    bool looked = false;
    QTimer::singleShot(0, [&looked] {
        looked = true;
        Expect(QApplication::applicationName() == QString::fromUtf8(ApplicationTitle), "the application's title");
        Expect(!QApplication::windowIcon().isNull(), "the application's icon");
        Expect(wndDrawer && wndDrawer->isVisible(), "the main window is shown");
        Expect(wndAbout && !wndAbout->isVisible(), "the About box is created hidden");
        Expect(wndAbout && wndDrawer && wndAbout->parentWidget() == wndDrawer, "the About box belongs to the window");
        if (wndDrawer)
            wndDrawer->close();
    });
    application.Run();
    Expect(looked, "the event loop ran");
    Expect(!wndDrawer && !wndAbout, "the windows end with the event loop");
    if (failures == 0)
        std::puts("start-up as expected");
    return failures == 0 ? 0 : 1;
}
