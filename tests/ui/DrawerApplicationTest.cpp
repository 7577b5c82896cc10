// The program's start-up, run for real: the application titled and given its
// icon, the main window shown with that icon, the About box waiting hidden
// beside it, and both gone once the main window closes and the event loop
// ends.
#include "WindowChecks.h"
#include "platform/ApplicationTitle.h"
#include "windows/About.h"
#include "windows/DrawerApplication.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

class DrawerApplicationTest : public QObject
{
    Q_OBJECT

public:
    explicit DrawerApplicationTest(DrawerApplication &application) : application(application) {}

private slots:
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }
    void startsTheWindowsAndEndsWithThem();

private:
    DrawerApplication &application;
};

void DrawerApplicationTest::startsTheWindowsAndEndsWithThem()
{
    bool looked = false;
    QTimer::singleShot(0, [&looked] {
        looked = true;
        // Closed whatever the checks find, so that the event loop ends.
        const auto close = qScopeGuard([] {
            if (wndDrawer)
                wndDrawer->close();
        });
        QCOMPARE(QApplication::applicationName(), QString::fromUtf8(ApplicationTitle));
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(wndDrawer && wndDrawer->isVisible());
        // The window shows the application's icon rather than a second copy.
        QCOMPARE(wndDrawer->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QVERIFY(wndAbout && !wndAbout->isVisible());
        QCOMPARE(wndAbout->parentWidget(), wndDrawer);
    });
    application.Run();
    QVERIFY(looked);
    QVERIFY(!wndDrawer && !wndAbout);
}

// The application is the program's own, made before the test runs.
int main(int argc, char *argv[])
{
    DrawerApplication application(argc, argv);
    DrawerApplicationTest test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "DrawerApplicationTest.moc"
