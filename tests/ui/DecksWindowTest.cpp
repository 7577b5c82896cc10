/*
 * Tests the modeless Decks window that the drawer's main window opens. It checks that the window
 * mirrors the recorder's deck lines and log after each scripted command, and that it is up to date
 * before every message box. It also checks that Ctrl+L or the card slot's menu opens it, that it
 * sits beside the main window, that its deck lines wrap when narrow, and that Escape or Close hide
 * it while Open brings back the same window. The log copy and the keyboard and screen-reader
 * access are covered too. Each test builds its own TwndDrawer, where ScriptedRandom fixes the
 * shuffles and MessageBoxCatcher records the boxes that commands raise.
 */
#include "DeckLine.h"
#include "DrawRecorder.h"
#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "ScriptedRandom.h"
#include "WindowChecks.h"
#include "pictures/CardImage.h"
#include "windows/DecksWindow.h"
#include "windows/MainWndDrawer.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// This is 9 h 30 min in seconds, 34200. It is handed to the recorder's clock so that the times in
// its log do not depend on when the test runs.
constexpr std::int32_t HalfPastNine = 9 * 3600 + 30 * 60;

// The deck lines as the recorder's state gives them, main deck first.
QStringList DeckLines(const DrawRecorder &recorder)
{
    QStringList lines;
    // Gives one line per deck id from 0 to DeckCount - 1, which is the row order the window's deck
    // list must keep.
    for (int line = 0; line < DeckCount; ++line)
        lines << QString::fromStdString(DeckLine(DeckId(line), recorder.state));
    return lines;
}

// The recorder's log, newest first.
QStringList Log(const DrawRecorder &recorder)
{
    QStringList lines;
    // Reverse iterators put the recorder's last entry first, matching the window's log list.
    for (auto line = recorder.log.rbegin(); line != recorder.log.rend(); ++line)
        lines << QString::fromStdString(*line);
    return lines;
}

// The rows whose text is bold.
QList<int> BoldRows(const QListWidget *list)
{
    QList<int> rows;
    // Rows are collected in ascending order, so the result compares directly with an expected list
    // such as {0}.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->font().bold())
            rows << row;
    return rows;
}

QStringList Lines(const QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

QListWidget *List(const DecksWindow *window, const char *name)
{
    // The list is found by object name among all descendants of the window.
    return window->findChild<QListWidget *>(name);
}

DecksWindow *DecksOf(const TwndDrawer &window)
{
    // Returns null while no Decks window has been made, so a test can prove that none exists yet.
    return window.findChild<DecksWindow *>();
}

}  // namespace

class DecksWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row. Any top-level window left visible
    // fails the test that left it, and its name is printed.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void commands_data()
    {
        // Names a deck whose black joker is moved to its end before anything runs; an empty name
        // leaves every deck as it is.
        QTest::addColumn<QString>("blackJokerLast");
        QTest::addColumn<Steps>("steps");
        // Expected length of the recorder's log after all steps.
        QTest::addColumn<int>("lines");
        // Expected bold rows of the deck list, which mark the deck whose hand is on screen.
        QTest::addColumn<QList<int>>("onScreen");

        // Every deck starts in card-index order: the scripted generator
        // gives 0, with which a shuffle moves nothing. What each line says is
        // the recorder's own business; here the window must show them all,
        // the deck on screen in bold.
        const QString none;
        // Deck rows follow DeckLines: 0 main, 1 Players, 2 Marshal, 3 Arcane.
        const QList<int> main{0};
        const QList<int> players{1};
        const QList<int> marshal{2};
        const QList<int> arcane{3};
        // With no command there is no log and no bold row.
        QTest::newRow("nothing done yet") << none << Steps{} << 0 << QList<int>{};
        QTest::newRow("Draw") << none << Steps{{"pbDraw", "3"}, {"pbDraw", "2"}} << 2 << main;
        // The second draw asks for 10 of the 4 cards left, and the log grows to three lines rather
        // than two.
        QTest::newRow("Draw from a short deck") << none << Steps{{"pbDraw", "50"}, {"pbDraw", "10"}} << 3 << main;
        QTest::newRow("Draw from an empty deck") << none << Steps{{"pbDraw", "54"}, {"pbDraw", "1"}} << 3 << main;
        // The first Players draw of 1 takes card 0, the black joker, and the next draw then
        // reshuffles the deck.
        QTest::newRow("Players: the black joker, then the reshuffle")
            << none << Steps{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "2"}} << 3 << players;
        // With the black joker moved last, the draw of 50 leaves it in the deck, so the short deck
        // is tested without the joker's reshuffle.
        QTest::newRow("Players: a short deck")
            << "deckPlayers" << Steps{{"pbDrawPlayers", "50"}, {"pbDrawPlayers", "10"}} << 3 << players;
        QTest::newRow("Marshal: a short deck")
            << "deckMarshal" << Steps{{"pbDrawMarshal", "52"}, {"pbDrawMarshal", "3"}} << 3 << marshal;
        QTest::newRow("Arcane: the draw with its evaluation")
            << none << Steps{{"pbDrawArcane", "5"}, {"pbDrawArcane", "7"}} << 2 << arcane;
        // Each refused count adds a log line, yet the main deck's hand stays the one on screen.
        QTest::newRow("rejected counts keep the hand on screen")
            << none << Steps{{"pbDraw", "2"}, {"pbDrawMarshal", "0"}, {"pbDrawArcane", "4"}} << 3 << main;
        QTest::newRow("a count that is no number")
            << none << Steps{{"pbDraw", "2"}, {"pbDrawMarshal", "abc"}} << 2 << main;
        // The refused 55 still counts as the next Players draw, so the reshuffle owed to the black
        // joker happens anyway.
        QTest::newRow("a rejected count after the black joker still reshuffles")
            << none << Steps{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "55"}} << 3 << players;
        QTest::newRow("Shuffle and Sort")
            << none << Steps{{"pbDrawPlayers", "3"}, {"pbShuffle", {}}, {"pbDraw", "4"}, {"pbSort", {}}} << 4 << main;
        // Evaluating before any draw logs one line, and no hand is on screen to bold.
        QTest::newRow("Evaluate hand before any draw") << none << Steps{{"pbEvaluate", {}}} << 1 << QList<int>{};
        QTest::newRow("Evaluate hand after draws") << none
                                                   << Steps{{"pbDraw", "3"},
                                                            {"pbEvaluate", {}},
                                                            {"pbEvaluate", {}},
                                                            {"pbDrawMarshal", "6"},
                                                            {"pbEvaluate", {}}}
                                                   << 5 << marshal;
        // Evaluating after the refused Marshal count shows Marshal's hand, so Marshal becomes the
        // bold row.
        QTest::newRow("Evaluate hand after a rejected count shows that deck's hand")
            << none << Steps{{"pbDraw", "5"}, {"pbDrawMarshal", "0"}, {"pbEvaluate", {}}} << 3 << marshal;
    }

    // The Decks window, open from the start, follows every command: it
    // shows what the recorder holds once each command is done.
    void commands()
    {
        QFETCH(QString, blackJokerLast);
        QFETCH(Steps, steps);
        QFETCH(int, lines);
        QFETCH(QList<int>, onScreen);

        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        // When a deck is named, its black joker is moved to the end with the same scripted
        // generator. This happens before the window opens and before any command runs.
        if (Deck *deck = DeckNamed(window, blackJokerLast))
            PutBlackJokerLast(random, *deck);
        // The window opens before the steps, so what is checked is its updating as commands come,
        // not its first filling.
        DecksWindow *opened = DecksWindow::Open(&window, window.recorder);
        MessageBoxCatcher catcher;
        for (const Step &step : steps)
            RunStep(window, step);

        QCOMPARE(Lines(List(opened, "lstDecks")), DeckLines(window.recorder));
        QCOMPARE(Lines(List(opened, "lstLog")), Log(window.recorder));
        // Comparing against the recorder alone would also pass if nothing had been logged, so the
        // count pins it down.
        QCOMPARE(int(window.recorder.log.size()), lines);
        QCOMPARE(BoldRows(List(opened, "lstDecks")), onScreen);
        // The on-screen state must also be written in the row's text, not given by its font alone.
        for (const int row : onScreen)
            QVERIFY(List(opened, "lstDecks")->item(row)->text().contains(" (on screen): "));
        QVERIFY(catcher.everyBoxModal);
    }

    // Each message box opens over a Decks window that already shows what the
    // command did, and the boxes come in their usual order.
    void updatedBeforeEachBox()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QList<int> linesAtBoxes;
        // Runs while each box is up. The log list must already hold every recorder line, with the
        // newest at row 0, and its size is kept so the test can tell which box came when.
        MessageBoxCatcher catcher([&](const QMessageBox &) {
            QCOMPARE(Lines(List(decks, "lstLog")).size(), int(window.recorder.log.size()));
            QCOMPARE(List(decks, "lstLog")->item(0)->text(), QString::fromStdString(window.recorder.log.back()));
            linesAtBoxes << List(decks, "lstLog")->count();
        });
        for (const Step &step : Steps{{"pbDrawArcane", "5"}, {"pbDrawPlayers", "1"}, {"pbDrawPlayers", "54"}})
            RunStep(window, step);

        // The Arcane draw's evaluation, then the Players deck's reshuffle
        // warning once its draw of 54 is in the log.
        QCOMPARE(linesAtBoxes, (QList<int>{1, 4}));
        // Only two boxes appear: the Players draw of 1 raises none.
        QCOMPARE(catcher.boxes.size(), 2);
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("Evaluation result"));
        QCOMPARE(catcher.boxes[1].caption, QStringLiteral("Shuffle warning"));
        QVERIFY(catcher.everyBoxModal);
    }

    void openedByItsKeyAndBroughtForward()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        QCOMPARE(DecksOf(window), nullptr);
        // From the count field, where a typing user is.
        auto *field = window.findChild<QLineEdit *>("efCards");
        field->setFocus();
        // The shortcut must work while the line edit has the focus, not be consumed by the field.
        QTest::keySequence(field, QKeySequence(QStringLiteral("Ctrl+L")));
        DecksWindow *decks = DecksOf(window);
        QVERIFY(decks);
        QVERIFY(decks->isVisible());
        QCOMPARE(decks->windowTitle(), QStringLiteral("Decks"));
        QVERIFY(!decks->isModal());

        QVERIFY(ShowActive(window));
        // A second Ctrl+L makes no second window; it only brings the existing one forward.
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(window.findChildren<DecksWindow *>().size(), 1);
        // Activation happens through the window system, so the check polls until it takes effect.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(decks));
    }

    void placedBesideTheMainWindowOnTheScreen()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        const DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        // The two frames must not overlap, the Decks frame must lie inside the available area of
        // the main window's screen, and it must be at least as wide as its size hint.
        QVERIFY(!decks->frameGeometry().intersects(window.frameGeometry()));
        QVERIFY(window.screen()->availableGeometry().contains(decks->frameGeometry()));
        QVERIFY(decks->width() >= decks->minimumSizeHint().width());
    }

    // Squeezed beside a main window on a small screen, or at a large scale,
    // the window still shows all four decks whole: their lines wrap into
    // more rows rather than being cut short or scrolled.
    void everyDeckShownWholeWhenNarrow()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QVERIFY(ShowActive(window));
        // Drawing 20 cards first gives the deck lines text to wrap.
        RunStep(window, {"pbDraw", "20"});
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QListWidget *lines = List(decks, "lstDecks");
        // Wide enough for each line to take one row, whatever the font.
        const int wideWindow = decks->width() * 3;
        decks->resize(wideWindow, decks->height());
        // Waits until the layout has passed the new width on to the list before its height is
        // measured.
        QTRY_VERIFY(lines->width() > wideWindow / 2);
        const int wide = lines->height();
        // Row 1's height at the wide size serves as the height of one text line.
        const int oneLine = lines->visualItemRect(lines->item(1)).height();
        // This is the narrowest width the window's layout allows.
        decks->resize(decks->minimumSizeHint().width(), decks->height());
        // A taller list shows that the rows wrapped rather than spilling sideways.
        QTRY_VERIFY(lines->height() > wide);
        QVERIFY(!lines->horizontalScrollBar()->isVisible());
        for (int line = 0; line < lines->count(); ++line) {
            QListWidgetItem *item = lines->item(line);
            const QRect row = lines->visualItemRect(item);
            // Every row must lie wholly inside the viewport, so no vertical scrolling is needed
            // either.
            QVERIFY(row.top() >= 0 && row.bottom() < lines->viewport()->height());
            // A line too long for the row takes more than one line's height.
            if (QFontMetrics(item->font()).horizontalAdvance(item->text()) > row.width())
                QVERIFY2(row.height() > oneLine, qPrintable(item->text()));
        }
        // Wide again, the rows are one line each.
        decks->resize(wideWindow, decks->height());
        // The height returns to its wide value, which shows that the wrapping is undone.
        QTRY_COMPARE(lines->height(), wide);
    }

    void openedFromTheCardAreasMenu()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        // A right click beside the commands offers nothing.
        QCOMPARE(ContextMenu(window.findChild<QPushButton *>("pbDraw")), QStringList{});
        QCOMPARE(DecksOf(window), nullptr);
        // On a card slot: the menu, whose item, naming its key, opens the window.
        QCOMPARE(ContextMenu(window.CardSlot(5), "Decks and draws..."),
                 (QStringList{"Decks and draws...\tCtrl+L", "Odds...\tCtrl+K"}));
        QVERIFY(DecksOf(window) && DecksOf(window)->isVisible());
    }

    void closedByEscapeAndReopenedWithItsLog()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        MessageBoxCatcher catcher;
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        // Waits until the window is active, so the Escape press reaches its list.
        QVERIFY(QTest::qWaitForWindowActive(decks));
        // Escape pressed inside the log list hides the whole window.
        QTest::keyClick(List(decks, "lstLog"), Qt::Key_Escape);
        QVERIFY(decks->isHidden());

        // Commands go on while it is closed; it shows them when it comes back.
        RunStep(window, {"pbShuffle", {}});
        // Open hands back the same hidden window and refills it, so the shuffle made while it was
        // hidden is its only log line.
        QCOMPARE(DecksWindow::Open(&window, window.recorder), decks);
        QCOMPARE(Lines(List(decks, "lstLog")), QStringList{QString::fromStdString(window.recorder.log.back())});
        decks->findChild<QPushButton *>("pbClose")->click();
        QVERIFY(decks->isHidden());
    }

    void copiesTheLogAsPlainText()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        MessageBoxCatcher catcher;
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        for (const Step &step : Steps{{"pbDrawPlayers", "4"}, {"pbDrawArcane", "6"}, {"pbEvaluate", {}}})
            RunStep(window, step);
        // Emptying the clipboard first keeps old clipboard text from passing the check.
        QApplication::clipboard()->clear();
        decks->findChild<QPushButton *>("pbCopy")->click();
        const QString copied = QApplication::clipboard()->text();
        // Prints the copied text into the test output so it can be read by eye.
        qInfo().noquote() << "Copied:\n" + copied;
        // Every line, the last one included, ends with a newline. The three steps give three log
        // lines and therefore three newlines.
        QCOMPARE(copied, Lines(List(decks, "lstLog")).join('\n') + '\n');
        QCOMPARE(copied.count('\n'), 3);
    }

    void keyboardAndScreenReaders()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        RunStep(window, {"pbDraw", "2"});
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QVERIFY(QTest::qWaitForWindowActive(decks));

        // Starts from the widget that holds the focus on opening, which must be the deck list;
        // four Tab presses must come back round to it.
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"lstDecks", "lstLog", "pbCopy", "pbClose", "lstDecks"}));

        const auto name = [](QObject *object) {
            return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        };
        QCOMPARE(name(List(decks, "lstDecks")), QStringLiteral("Decks"));
        QCOMPARE(name(List(decks, "lstLog")), QStringLiteral("Draws of this run, newest first"));
        QCOMPARE(name(decks->findChild<QPushButton *>("pbCopy")), QStringLiteral("Copy"));
        QCOMPARE(name(decks->findChild<QPushButton *>("pbClose")), QStringLiteral("Close"));
        QAccessibleInterface *log = QAccessible::queryAccessibleInterface(List(decks, "lstLog"));
        // One draw made one log line, so the log's accessible interface has one child.
        QCOMPARE(log->childCount(), 1);
        QCOMPARE(log->child(0)->text(QAccessible::Name), QString::fromStdString(window.recorder.log.back()));
        QAccessibleInterface *deckList = QAccessible::queryAccessibleInterface(List(decks, "lstDecks"));
        // Each deck is one row, and each row is one accessible child.
        QCOMPARE(deckList->childCount(), 4);
        QCOMPARE(deckList->child(0)->text(QAccessible::Name), DeckLines(window.recorder).first());
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(DecksWindowTest)
#include "DecksWindowTest.moc"
