/*
 * Checks where windows open. FittedPosition and PlaceBeside are tested as plain functions through
 * data rows. The real main window and About box are then shown, to see that they land where the
 * 200 % rows expect. main describes one 960 x 540 screen in a JSON file and names it in
 * QT_QPA_PLATFORM before QApplication exists, so every test runs on that offscreen screen. After
 * each test function, cleanup fails if any top-level window is still showing.
 */
#include "WindowChecks.h"
#include "platform/WindowPlacement.h"
#include "windows/About.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

namespace {

// The windows' designed places and outer sizes, title bar and borders included.
const QRect MainWindow(334, 384, 397, 294);
const QRect AboutBox(553, 405, 408, 275);

}  // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    // VisibleTopLevels is called a second time only to build the failure message that names the
    // windows left open.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void fittedPosition_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");

        const QRect fullHd(0, 0, 1920, 1040);
        QTest::newRow("main window on a large desktop") << MainWindow << fullHd << QPoint(334, 384);
        QTest::newRow("About box on a large desktop") << AboutBox << fullHd << QPoint(553, 405);
        QTest::newRow("main window on a laptop with a bottom panel")
            << MainWindow << QRect(0, 0, 1366, 728) << QPoint(334, 384);
        QTest::newRow("About box on a laptop with a bottom panel")
            << AboutBox << QRect(0, 0, 1366, 728) << QPoint(553, 405);
        // The main window's bottom, 384 + 294 = 678, passes 540, so it moves up to 540 - 294 =
        // 246; its right edge, 731, fits in 960, so x stays.
        QTest::newRow("main window at 200% on 1920 x 1080") << MainWindow << QRect(0, 0, 960, 540) << QPoint(334, 246);
        // Both edges pass, so x becomes 960 - 408 = 552 and y becomes 540 - 275 = 265.
        QTest::newRow("About box at 200% on 1920 x 1080") << AboutBox << QRect(0, 0, 960, 540) << QPoint(552, 265);
        QTest::newRow("exactly filling the area to its edges")
            << MainWindow << QRect(334, 384, 397, 294) << QPoint(334, 384);
        QTest::newRow("area beyond a top panel and a left dock")
            << MainWindow << QRect(400, 420, 800, 600) << QPoint(400, 420);
        // x 553 lies left of the area, so it moves to 1920; 405 + 275 = 680 fits in 1024, so y
        // stays.
        QTest::newRow("area on a second screen to the right")
            << AboutBox << QRect(1920, 0, 1280, 1024) << QPoint(1920, 405);
        QTest::newRow("larger than the area keeps its title bar on it")
            << MainWindow << QRect(0, 24, 320, 240) << QPoint(0, 24);
    }

    void fittedPosition()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(FittedPosition(frame, available), position);
    }

    void placeBeside_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<QRect>("placed");

        // A second window of 520 x 420 that can shrink to 300 x 250.
        const QList<QRect> none;
        // The gap counts from QRect::right(): 334 + 397 - 1 = 730, plus 8 is 738, and y keeps the
        // main window's top.
        QTest::newRow("room on the right")
            << MainWindow << QRect(0, 0, 1920, 1040) << none << QRect(738, 384, 520, 420);
        QTest::newRow("no room on the right, room on the left")
            << QRect(1400, 300, 397, 294) << QRect(0, 0, 1920, 1040) << none << QRect(872, 300, 520, 420);
        // The left offers 334 - 8 = 326 wide, more than the right's 1024 - 738 = 286 and not below
        // the least of 300; 420 high from 246 passes 600, so y becomes 600 - 420 = 180.
        QTest::newRow("whole on no side: the largest part, moved up into the area")
            << QRect(334, 246, 397, 294) << QRect(0, 0, 1024, 600) << none << QRect(0, 180, 326, 420);
        QTest::newRow("below a main window as wide as the area")
            << QRect(0, 0, 1000, 294) << QRect(0, 0, 1000, 1000) << none << QRect(0, 301, 520, 420);
        // The right has 800 - 604 = 196, the left 192, above 142 and below 149, each short of 300
        // or 250; at width 300 it ends at the area's right edge, so x = 800 - 300 = 500.
        QTest::newRow("no side with room for its least: at its least, over the least of the main window")
            << QRect(200, 150, 397, 294) << QRect(0, 0, 800, 600) << none << QRect(500, 150, 300, 420);
        // Above gives 218 - 8 = 210, short of the least of 250, so at 250 high it covers 32 pixels
        // of the main window's top; x = 640 - 520 = 120 keeps its full width in the area.
        QTest::newRow("at 200% on 1280 x 1024: above, over the main window's title bar only")
            << QRect(243, 218, 397, 294) << QRect(0, 0, 640, 512) << none << QRect(120, 0, 520, 250);
        QTest::newRow("beside a main window on a second screen")
            << QRect(1920 + 334, 384, 397, 294) << QRect(1920, 0, 1920, 1040) << none
            << QRect(1920 + 738, 384, 520, 420);
        // Beside another second window: it goes where it covers neither.
        const QRect decksOnTheRight(738, 384, 520, 380);
        QTest::newRow("the right taken: on the left, whole")
            << QRect(700, 300, 397, 294) << QRect(0, 0, 1920, 1040) << QList<QRect>{QRect(1105, 300, 520, 380)}
            << QRect(172, 300, 520, 420);
        // With the right taken, above gives 520 x 376 (384 - 8), below 520 x 339 (1024 - 685) and
        // the left 326 x 420; above is the one expected.
        QTest::newRow("the right taken, whole on no other side: the largest part, above")
            << MainWindow << QRect(0, 0, 1280, 1024) << QList<QRect>{decksOnTheRight} << QRect(334, 0, 520, 376);
        QTest::newRow("every side taken or too small: as if none were taken")
            << MainWindow << QRect(0, 0, 1280, 700)
            << QList<QRect>{decksOnTheRight, QRect(0, 0, 320, 700), QRect(300, 0, 600, 300)}
            << QRect(738, 280, 520, 420);
    }

    void placeBeside()
    {
        QFETCH(QRect, main);
        QFETCH(QRect, available);
        QFETCH(QList<QRect>, taken);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceBeside(main, QSize(520, 420), QSize(300, 250), available, taken), placed);
    }

    // The screen (see main) is too low for the main window and too low and
    // narrow for the About box at their designed places.
    void windowsOpenInsideASmallScreen()
    {
        // Guards the screen that main set up, since the positions below are worked out for it.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 960, 540));
        TwndDrawer window;
        TwndAbout about(&window);
        window.show();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(window.pos(), QPoint(334, 246));
        QCOMPARE(about.pos(), QPoint(552, 265));
    }

    void mainWindowKeepsItsDesignedSizeAsItsLeast()
    {
        TwndDrawer window;
        QCOMPARE(window.minimumSize(), QSize(389, 267));
        window.show();
        // QWidget::resize clamps to the minimum size, so asking for less leaves the window at its
        // least.
        window.resize(200, 150);
        QCOMPARE(window.size(), QSize(389, 267));
    }
};

// The windows open on the offscreen platform with one screen as a 1920 x 1080
// laptop at 200% gives it: 960 x 540.
int main(int argc, char *argv[])
{
    // In the current folder and named relative to it: the platform's options
    // are separated by colons, which a Windows path would bring.
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    if (!screens.open())
        return 1;
    // A dpr of 2 makes the 960 x 540 logical screen 1920 x 1080 in device pixels.
    screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 960, "height": 540,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    screens.close();
    // This must be set before QApplication is constructed, because that is when the platform is
    // chosen; the temporary file stays on disk until screens is destroyed at the end of main.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    QApplication application(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "WindowPlacementTest.moc"
