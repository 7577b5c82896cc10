#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "WindowChecks.h"
#include "tests/ScriptedRandom.h"
#include "ui/pictures/CardImage.h"
#include "ui/windows/DecksWindow.h"
#include "ui/windows/MainWndDrawer.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

using Command = Step;
using Commands = Steps;

// Short names by card index, written out here to check the recorder's own.
const QStringList ShortNames = [] {
    QStringList names{"black joker"};
    for (const char *suit : {"♣", "♦", "♥", "♠"})
        for (const char *rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
            names << QString::fromUtf8(rank) + QString::fromUtf8(suit);
    return names << "red joker";
}();

QString NamedRange(int first, int count)
{
    return ShortNames.mid(first, count).join(' ');
}

constexpr std::int32_t HalfPastNine = 9 * 3600 + 30 * 60;

QString At(const QString &line)
{
    return "09:30:00 " + line;
}

// The deck lines of a window where only the named lines changed.
QStringList DeckLines(const std::map<int, QString> &changed)
{
    QStringList lines{"Main deck: 54 cards left, shuffled", "Players deck: 54 cards left", "Marshal deck: 54 cards left",
                      "Arcane deck: 54 cards left, shuffled before every draw"};
    for (const auto &[line, text] : changed)
        lines[line] = text;
    return lines;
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
    return window->findChild<QListWidget *>(name);
}

DecksWindow *DecksOf(const TwndDrawer &window)
{
    return window.findChild<DecksWindow *>();
}

// Right-clicks the widget and gives what its context menu offered, choosing
// the first item when asked to.
QStringList ContextMenu(QWidget *widget, bool chooseFirst)
{
    QStringList offered;
    QTimer menuOpen;
    menuOpen.setSingleShot(true);
    QObject::connect(&menuOpen, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            offered << action->text();
        if (chooseFirst)
            menu->actions().first()->trigger();
        menu->close();
    });
    menuOpen.start(0);
    const QPoint at = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &click);
    return offered;
}

} // namespace

class DecksWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void commands_data()
    {
        QTest::addColumn<QString>("blackJokerLast");
        QTest::addColumn<Commands>("commands");
        QTest::addColumn<QStringList>("decks");
        QTest::addColumn<QStringList>("log");

        // Every deck starts in card-index order: the scripted generator
        // gives 0, with which a shuffle moves nothing.
        const QString none;
        QTest::newRow("nothing done yet") << none << Commands{} << DeckLines({}) << QStringList{};
        QTest::newRow("Draw")
            << none << Commands{{"pbDraw", "3"}, {"pbDraw", "2"}}
            << DeckLines({{0, "Main deck (on screen): 49 cards left, shuffled"}})
            << QStringList{At("Draw, Main deck: asked 2, dealt 2: 3♣ 4♣"),
                           At("Draw, Main deck: asked 3, dealt 3: black joker A♣ 2♣")};
        QTest::newRow("Draw from a short deck")
            << none << Commands{{"pbDraw", "50"}, {"pbDraw", "10"}}
            << DeckLines({{0, "Main deck (on screen): 54 cards left, shuffled"}})
            << QStringList{At("Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)"),
                           At("Draw, Main deck: asked 10, dealt 4: J♠ Q♠ K♠ red joker"),
                           At("Draw, Main deck: asked 50, dealt 50: " + NamedRange(0, 50))};
        QTest::newRow("Draw from an empty deck")
            << none << Commands{{"pbDraw", "54"}, {"pbDraw", "1"}}
            << DeckLines({{0, "Main deck (on screen): 54 cards left, shuffled"}})
            << QStringList{At("Draw, Main deck: reshuffled (Not enough cards: the deck will be shuffled after)"),
                           At("Draw, Main deck: asked 1, dealt 0"),
                           At("Draw, Main deck: asked 54, dealt 54: " + NamedRange(0, 54))};
        QTest::newRow("Players: the black joker, then the reshuffle")
            << none << Commands{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "2"}}
            << DeckLines({{1, "Players deck (on screen): 52 cards left, reshuffles at the next draw"}})
            << QStringList{At("Draw (Players), Players deck: asked 2, dealt 2: black joker A♣"),
                           At("Draw (Players), Players deck: reshuffled following the black joker"),
                           At("Draw (Players), Players deck: asked 1, dealt 1: black joker")};
        QTest::newRow("Marshal: the black joker waits for the next draw")
            << none << Commands{{"pbDrawMarshal", "2"}}
            << DeckLines({{2, "Marshal deck (on screen): 52 cards left, reshuffles at the next draw"}})
            << QStringList{At("Draw (Marshal), Marshal deck: asked 2, dealt 2: black joker A♣")};
        QTest::newRow("Players: a short deck")
            << "deckPlayers" << Commands{{"pbDrawPlayers", "50"}, {"pbDrawPlayers", "10"}}
            << DeckLines({{1, "Players deck (on screen): 54 cards left"}})
            << QStringList{At("Draw (Players), Players deck: reshuffled (Not enough cards: you probably drew more "
                              "than 54 cards)"),
                           At("Draw (Players), Players deck: asked 10, dealt 4: J♠ Q♠ K♠ black joker"),
                           At("Draw (Players), Players deck: asked 50, dealt 50: red joker " + NamedRange(1, 49))};
        QTest::newRow("Marshal: a short deck")
            << "deckMarshal" << Commands{{"pbDrawMarshal", "52"}, {"pbDrawMarshal", "3"}}
            << DeckLines({{2, "Marshal deck (on screen): 54 cards left"}})
            << QStringList{At("Draw (Marshal), Marshal deck: reshuffled (Not enough cards: the deck will be "
                              "shuffled after)"),
                           At("Draw (Marshal), Marshal deck: asked 3, dealt 2: K♠ black joker"),
                           At("Draw (Marshal), Marshal deck: asked 52, dealt 52: red joker " + NamedRange(1, 51))};
        QTest::newRow("Arcane: the draw with its evaluation")
            << none << Commands{{"pbDrawArcane", "5"}, {"pbDrawArcane", "7"}}
            << DeckLines({{3, "Arcane deck (on screen): 47 cards left, shuffled before every draw"}})
            << QStringList{At("Draw (Arcane), Arcane deck: asked 7, dealt 7: " + NamedRange(0, 7)
                              + "; a straight flush (with one joker)"),
                           At("Draw (Arcane), Arcane deck: asked 5, dealt 5: " + NamedRange(0, 5)
                              + "; a straight flush (with one joker)")};
        QTest::newRow("rejected counts keep the hand on screen")
            << none << Commands{{"pbDraw", "2"}, {"pbDrawMarshal", "0"}, {"pbDrawArcane", "4"}}
            << DeckLines({{0, "Main deck (on screen): 52 cards left, shuffled"}})
            << QStringList{At("Draw (Arcane), Arcane deck: asked 4, rejected (Invalid number of cards to draw "
                              "(minimum 5))"),
                           At("Draw (Marshal), Marshal deck: asked 0, rejected (Invalid number of cards to draw)"),
                           At("Draw, Main deck: asked 2, dealt 2: black joker A♣")};
        QTest::newRow("a count that is no number is logged before its report")
            << none << Commands{{"pbDraw", "2"}, {"pbDrawMarshal", "abc"}}
            << DeckLines({{0, "Main deck (on screen): 52 cards left, shuffled"}})
            << QStringList{At("Draw (Marshal), Marshal deck: rejected ('abc' is not a valid integer value)"),
                           At("Draw, Main deck: asked 2, dealt 2: black joker A♣")};
        QTest::newRow("a rejected count after the black joker still reshuffles")
            << none << Commands{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "55"}}
            << DeckLines({{1, "Players deck (on screen): 54 cards left"}})
            << QStringList{At("Draw (Players), Players deck: asked 55, rejected (Invalid number of cards to draw)"),
                           At("Draw (Players), Players deck: reshuffled following the black joker"),
                           At("Draw (Players), Players deck: asked 1, dealt 1: black joker")};
        QTest::newRow("Shuffle and Sort")
            << none << Commands{{"pbDrawPlayers", "3"}, {"pbShuffle", {}}, {"pbDraw", "4"}, {"pbSort", {}}}
            << DeckLines({{0, "Main deck (on screen): 54 cards left, sorted"},
                          {1, "Players deck: 51 cards left, reshuffles at the next draw"}})
            << QStringList{At("Sort, Main deck: sorted"),
                           At("Draw, Main deck: asked 4, dealt 4: " + NamedRange(0, 4)),
                           At("Shuffle, Main deck: shuffled"),
                           At("Draw (Players), Players deck: asked 3, dealt 3: black joker A♣ 2♣")};
        QTest::newRow("Evaluate hand before any draw")
            << none << Commands{{"pbEvaluate", {}}} << DeckLines({})
            << QStringList{At("Evaluate hand: No cards have been drawn yet")};
        QTest::newRow("Evaluate hand after draws")
            << none
            << Commands{{"pbDraw", "3"}, {"pbEvaluate", {}}, {"pbEvaluate", {}}, {"pbDrawMarshal", "6"},
                        {"pbEvaluate", {}}}
            << DeckLines({{0, "Main deck: 51 cards left, shuffled"},
                          {2, "Marshal deck (on screen): 48 cards left, reshuffles at the next draw"}})
            << QStringList{At("Evaluate hand, Marshal deck: a straight flush (with one joker)"),
                           At("Draw (Marshal), Marshal deck: asked 6, dealt 6: " + NamedRange(0, 6)),
                           At("Evaluate hand, Main deck: CardDraw::Less than five cards"),
                           At("Evaluate hand, Main deck: Could not evaluate hand"),
                           At("Draw, Main deck: asked 3, dealt 3: black joker A♣ 2♣")};
        QTest::newRow("Evaluate hand after a rejected count shows that deck's hand")
            << none << Commands{{"pbDraw", "5"}, {"pbDrawMarshal", "0"}, {"pbEvaluate", {}}}
            << DeckLines({{0, "Main deck: 49 cards left, shuffled"}, {2, "Marshal deck (on screen): 54 cards left"}})
            << QStringList{At("Evaluate hand, Marshal deck: Could not evaluate hand"),
                           At("Draw (Marshal), Marshal deck: asked 0, rejected (Invalid number of cards to draw)"),
                           At("Draw, Main deck: asked 5, dealt 5: " + NamedRange(0, 5))};
    }

    // The Decks window, open from the start, follows every command.
    void commands()
    {
        QFETCH(QString, blackJokerLast);
        QFETCH(Commands, commands);
        QFETCH(QStringList, decks);
        QFETCH(QStringList, log);

        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        if (Deck *deck = DeckNamed(window, blackJokerLast))
            PutBlackJokerLast(random, *deck);
        DecksWindow *opened = DecksWindow::Open(&window, window.recorder);
        MessageBoxCatcher catcher;
        for (const Command &command : commands)
            RunStep(window, command);

        QCOMPARE(Lines(List(opened, "lstDecks")), decks);
        QCOMPARE(Lines(List(opened, "lstLog")), log);
        QVERIFY(catcher.everyBoxModal);
    }

    // Each message box opens over a Decks window that already shows what the
    // command did up to it, and the boxes come in their usual order.
    void updatedBeforeEachBox()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QStringList newestAtBoxes;
        MessageBoxCatcher catcher([&](const QMessageBox &) { newestAtBoxes << List(decks, "lstLog")->item(0)->text(); });
        for (const Command &command : Commands{{"pbDrawArcane", "5"}, {"pbDrawPlayers", "1"}, {"pbDrawPlayers", "54"}})
            RunStep(window, command);

        QCOMPARE(newestAtBoxes,
                 (QStringList{At("Draw (Arcane), Arcane deck: asked 5, dealt 5: " + NamedRange(0, 5)
                                 + "; a straight flush (with one joker)"),
                              At("Draw (Players), Players deck: asked 54, dealt 54: " + NamedRange(0, 54))}));
        QCOMPARE(catcher.boxes.size(), 2);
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
        QTest::keySequence(field, QKeySequence(QStringLiteral("Ctrl+L")));
        DecksWindow *decks = DecksOf(window);
        QVERIFY(decks);
        QVERIFY(decks->isVisible());
        QCOMPARE(decks->windowTitle(), QStringLiteral("Decks"));
        QVERIFY(!decks->isModal());

        QVERIFY(ShowActive(window));
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(window.findChildren<DecksWindow *>().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(decks));
    }

    void placedBesideTheMainWindowOnTheScreen()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        const DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QVERIFY(!decks->frameGeometry().intersects(window.frameGeometry()));
        QVERIFY(window.screen()->availableGeometry().contains(decks->frameGeometry()));
        QVERIFY(decks->width() >= decks->minimumSizeHint().width());
    }

    // Squeezed beside a main window on a small screen, the window still
    // shows all four decks, their lines cut short rather than scrolled.
    void everyDeckShownWhenNarrow()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        decks->resize(decks->minimumSizeHint().width(), decks->height());
        QListWidget *lines = List(decks, "lstDecks");
        QTRY_VERIFY(lines->item(3)->text().size() > 0);
        QVERIFY(!lines->horizontalScrollBar()->isVisible());
        for (int line = 0; line < lines->count(); ++line) {
            const QRect row = lines->visualItemRect(lines->item(line));
            QVERIFY(row.top() >= 0 && row.bottom() < lines->viewport()->height());
        }
    }

    void openedFromTheCardAreasMenu()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        // A right click beside the commands offers nothing.
        QCOMPARE(ContextMenu(window.findChild<QPushButton *>("pbDraw"), false), QStringList{});
        QCOMPARE(DecksOf(window), nullptr);
        // On a card slot: the menu, whose item opens the window.
        QCOMPARE(ContextMenu(window.CardSlot(5), true), QStringList{"Decks and draws...\tCtrl+L"});
        QVERIFY(DecksOf(window) && DecksOf(window)->isVisible());
    }

    void closedByEscapeAndReopenedWithItsLog()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.recorder.clock = [] { return HalfPastNine; };
        MessageBoxCatcher catcher;
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QVERIFY(QTest::qWaitForWindowActive(decks));
        QTest::keyClick(List(decks, "lstLog"), Qt::Key_Escape);
        QVERIFY(decks->isHidden());

        // Commands go on while it is closed; it shows them when it comes back.
        RunStep(window, {"pbShuffle", {}});
        QCOMPARE(DecksWindow::Open(&window, window.recorder), decks);
        QCOMPARE(Lines(List(decks, "lstLog")), QStringList{At("Shuffle, Main deck: shuffled")});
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
        for (const Command &command : Commands{{"pbDrawPlayers", "4"}, {"pbDrawArcane", "6"}, {"pbEvaluate", {}}})
            RunStep(window, command);
        QApplication::clipboard()->clear();
        decks->findChild<QPushButton *>("pbCopy")->click();
        const QString copied = QApplication::clipboard()->text();
        qInfo().noquote() << "Copied:\n" + copied;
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
        QCOMPARE(log->childCount(), 1);
        QVERIFY(log->child(0)->text(QAccessible::Name).endsWith("Draw, Main deck: asked 2, dealt 2: black joker A♣"));
        QAccessibleInterface *deckList = QAccessible::queryAccessibleInterface(List(decks, "lstDecks"));
        QCOMPARE(deckList->childCount(), 4);
        QCOMPARE(deckList->child(0)->text(QAccessible::Name),
                 QStringLiteral("Main deck (on screen): 52 cards left, shuffled"));
    }
};

QTEST_MAIN(DecksWindowTest)
#include "DecksWindowTest.moc"
