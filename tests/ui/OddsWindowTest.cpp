/*
 * Drives the main drawer window with keys, menus and scripted draws, and checks the Odds window it
 * opens: its heading, method line and table, the way it follows the count field and each command,
 * its deck choice, its placement and its keyboard use. Helpers in the anonymous namespace find the
 * window's children by object name and read the table model into rows of strings. They also run
 * quillmere-odds in-process and split its printed text into cells, so the window can be compared
 * cell by cell with the program. Several tests create a ScriptedRandom for fixed deals and a
 * MessageBoxCatcher that closes any box a step raises.
 */
#include "Card.h"
#include "CardName.h"
#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "OddsProgram.h"
#include "ScriptedRandom.h"
#include "WindowChecks.h"
#include "pictures/CardImage.h"
#include "windows/DecksWindow.h"
#include "windows/MainWndDrawer.h"
#include "windows/OddsWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Cells = QList<QStringList>;

// The Odds window is looked up as a child of the main window; findChild gives null when there is
// none.
OddsWindow *OddsOf(const TwndDrawer &window)
{
    return window.findChild<OddsWindow *>();
}

// Opens the window with its key, as a user of the main window does.
OddsWindow *Open(TwndDrawer &window)
{
    // The shortcut arrives as ordinary key events, so the main window has to be active first;
    // qFatal ends the whole run, since no later step could work.
    if (!ShowActive(window))
        qFatal("the main window did not become active");
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+K")));
    // Opening again returns the same object, as deckChoiceStartsAtTheDeckOnScreen checks.
    return OddsOf(window);
}

QString Heading(const OddsWindow *odds)
{
    return odds->findChild<QLabel *>("stHeading")->text();
}

QString Method(const OddsWindow *odds)
{
    return odds->findChild<QLabel *>("stMethod")->text();
}

QTableView *OddsCells(const OddsWindow *odds)
{
    return odds->findChild<QTableView *>("tblOdds");
}

// Whether the window comes to show a table under the heading, given the time
// a slow build takes to count it.
bool ShowsTable(const OddsWindow *odds, const QString &heading)
{
    // qWaitFor keeps processing events until the condition holds, and gives false after 30
    // seconds.
    return QTest::qWaitFor([&] { return Heading(odds) == heading && OddsCells(odds)->isVisible(); }, 30'000);
}

QList<QRadioButton *> DeckChoices(const OddsWindow *odds)
{
    // Choose indexes this list by DeckId, so it relies on the buttons being found in DeckId order.
    return odds->findChild<QGroupBox *>("gbDeck")->findChildren<QRadioButton *>();
}

// The deck chosen, as its radio button reads.
QString Chosen(const OddsWindow *odds)
{
    for (const QRadioButton *choice : DeckChoices(odds))
        if (choice->isChecked())
            return choice->text();
    // Empty when no deck button is checked.
    return {};
}

void Choose(const OddsWindow *odds, DeckId deck)
{
    DeckChoices(odds).at(int(deck))->click();
}

// The column titles, then each row's cells, as the window shows them.
Cells Shown(const OddsWindow *odds)
{
    const QAbstractItemModel *table = OddsCells(odds)->model();
    // Starts with one empty list, which becomes the header row, so the result holds 1 + rowCount
    // lists.
    Cells rows{{}};
    for (int column = 0; column < table->columnCount(); ++column)
        rows[0] << table->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < table->rowCount(); ++row) {
        rows << QStringList();
        for (int column = 0; column < table->columnCount(); ++column)
            rows.last() << table->index(row, column).data().toString();
    }
    return rows;
}

// The lines of a printed table, each split into its cells at runs of two or
// more spaces.
Cells Printed(const std::string &text)
{
    Cells lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines << QString::fromStdString(line).split(QRegularExpression(QStringLiteral(" {2,}")));
    return lines;
}

// What quillmere-odds prints for `count` cards drawn from `cards`.
Cells ProgramTable(std::int32_t count, const CardSet &cards)
{
    std::vector<std::string> arguments{std::to_string(count)};
    // The program is given the pack's cards missing from the set: PackBits with the set's bits
    // cleared.
    const std::string without = ShortCardNames(CardSet{CardSet::PackBits & ~cards.bits});
    // When the name list is empty, no --without option is passed.
    if (!without.empty())
        arguments.insert(arguments.end(), {"--without", without});
    std::ostringstream out, err;
    // A failing run is only logged; whatever was printed is still parsed, so the comparisons below
    // then fail with the program's error in the log.
    if (RunOddsProgram(arguments, out, err, false) != 0)
        qWarning() << "quillmere-odds:" << err.str().c_str();
    return Printed(out.str());
}

}  // namespace

class OddsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row; closing every window a test opened keeps the next row clean, and the
    // failure message names the windows left visible.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void figuresEqualTheProgram_data()
    {
        QTest::addColumn<QString>("blackJokerLast");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("heading");

        // The scripted generator shuffles nothing: the decks deal in
        // card-index order, the black joker first unless put last.
        const QString none;
        QTest::newRow("Arcane deck, before any draw")
            << none << Steps{} << "7"
            << "7 cards from a fresh pack of 54: the Arcane deck is shuffled before every draw";
        QTest::newRow("Arcane deck, every card")
            << none << Steps{} << "54"
            << "54 cards from a fresh pack of 54: the Arcane deck is shuffled before every draw";
        QTest::newRow("main deck less its black joker") << none << Steps{{"pbDraw", "1"}} << "5"
                                                        << "5 cards from the main deck's 53 cards left";
        QTest::newRow("main deck less the Dead Man Hand's clubs") << none << Steps{{"pbDraw", "20"}} << "7"
                                                                  << "7 cards from the main deck's 34 cards left";
        QTest::newRow("main deck, all its cards left in one hand") << none << Steps{{"pbDraw", "30"}} << "24"
                                                                   << "24 cards from the main deck's 24 cards left";
        QTest::newRow("Marshal deck, the black joker left with the spades")
            << "deckMarshal" << Steps{{"pbDrawMarshal", "41"}} << "7"
            << "7 cards from the Marshal deck's 13 cards left";
        QTest::newRow("Players deck, a few cards left") << "deckPlayers" << Steps{{"pbDrawPlayers", "45"}} << "6"
                                                        << "6 cards from the Players deck's 9 cards left";
        QTest::newRow("Players deck, its black joker out")
            << none << Steps{{"pbDrawPlayers", "45"}} << "6"
            << "6 cards from a fresh pack of 54: the Players deck reshuffles first, its black joker being out";
    }

    // The window shows what quillmere-odds prints for the cards the next
    // draw comes from: the same cells, and the same line on how they were
    // counted.
    void figuresEqualTheProgram()
    {
        QFETCH(QString, blackJokerLast);
        QFETCH(Steps, steps);
        QFETCH(QString, count);
        QFETCH(QString, heading);

        ScriptedRandom random;
        TwndDrawer window;
        // When DeckNamed returns no deck, the scripted dealing order is left as it is.
        if (Deck *deck = DeckNamed(window, blackJokerLast))
            PutBlackJokerLast(random, *deck);
        MessageBoxCatcher catcher;
        for (const Step &step : steps)
            RunStep(window, step);
        CountField(window)->setText(count);
        QVERIFY(ShowActive(window));
        OddsWindow *odds = Open(window);
        QVERIFY2(ShowsTable(odds, heading), qPrintable(Heading(odds)));

        // The deck whose hand is on screen, or Arcane when there is none; the Odds window must
        // start on that deck.
        const DeckId deck = window.table.State().onScreen.value_or(DeckId::Arcane);
        QCOMPARE(Chosen(odds), QString::fromStdString(DeckTitle(deck)));
        // The program is asked about exactly the cards that deck's next draw comes from.
        const Cells printed = ProgramTable(count.toInt(), window.table.State().Of(deck).NextDrawFrom());
        // Three lines before the table, one header line and one row for each category from 0 to
        // BestCategory: 4 + BestCategory + 1 lines in all.
        QCOMPARE(printed.size(), 4 + BestCategory + 1);
        QCOMPARE(Method(odds), printed[1].join(QString()));
        QCOMPARE(Shown(odds), printed.mid(3));
        // Closed so that cleanup finds no visible top-level window.
        odds->close();
    }

    void followsTheCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("upPresses");
        QTest::addColumn<QString>("heading");

        const QString arcane = QStringLiteral(": the Arcane deck is shuffled before every draw");
        QTest::newRow("typed") << "9" << 0 << "9 cards from a fresh pack of 54" + arcane;
        // Each Up press adds one: 9 plus 3 presses gives 12.
        QTest::newRow("stepped up") << "9" << 3 << "12 cards from a fresh pack of 54" + arcane;
        QTest::newRow("no number") << "9x" << 0 << "No table: '9x' is not a valid integer value.";
        QTest::newRow("nothing typed") << "" << 0 << "No table: '' is not a valid integer value.";
        QTest::newRow("below the deck's least") << "4" << 0 << "No table: the Arcane deck draws 5 to 54 cards, not 4.";
        QTest::newRow("above a pack") << "55" << 0 << "No table: the Arcane deck draws 5 to 54 cards, not 55.";
        // 53 plus 5 presses stops at 54, the most a fresh pack allows.
        QTest::newRow("stepped to the top") << "53" << 5 << "54 cards from a fresh pack of 54" + arcane;
    }

    // Typed or stepped with the arrows, key by key, in the main window's
    // count field: the window shows the table of the count there, or why
    // there is none.
    void followsTheCount()
    {
        QFETCH(QString, typed);
        QFETCH(int, upPresses);
        QFETCH(QString, heading);

        TwndDrawer window;
        QVERIFY(ShowActive(window));
        OddsWindow *odds = Open(window);
        QVERIFY(ShowActive(window));
        QLineEdit *field = CountField(window);
        // Selecting all and erasing first, so that the typed keys replace whatever count the field
        // held.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        for (int press = 0; press < upPresses; ++press)
            QTest::keyClick(field, Qt::Key_Up);
        // A refused count changes the heading at once, while a table may take time to count, so
        // only the table case waits.
        if (heading.startsWith(QLatin1String("No table"))) {
            QCOMPARE(Heading(odds), heading);
            QVERIFY(OddsCells(odds)->isHidden());
        } else {
            QVERIFY2(ShowsTable(odds, heading), qPrintable(Heading(odds)));
        }
        // The accessible description carries the same heading, for screen readers.
        QCOMPARE(odds->accessibleDescription(), heading);
        odds->close();
    }

    // Each draw, shuffle and sort changes what the next draw comes from.
    void followsEveryCommand()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        CountField(window)->setText(QStringLiteral("7"));
        OddsWindow *odds = Open(window);
        // Chosen by hand, since no hand is on screen yet and the window would start on the Arcane
        // deck.
        Choose(odds, DeckId::Main);
        QVERIFY(ShowsTable(odds, QStringLiteral("7 cards from the main deck's 54 cards left")));

        const Step draw{"pbDraw", {}};
        RunStep(window, draw);
        QVERIFY(ShowsTable(odds, QStringLiteral("7 cards from the main deck's 47 cards left")));
        // Six more draws of 7 make seven in all: 54 - 49 leaves 5 cards, fewer than the count.
        for (const Step &step : Steps(6, draw))
            RunStep(window, step);
        QCOMPARE(Heading(odds),
                 QStringLiteral("No table: the main deck runs short, with 5 cards left for a draw of 7."));
        QVERIFY(OddsCells(odds)->isHidden());
        // A shuffle brings the main deck back to all 54 cards.
        RunStep(window, {"pbShuffle", {}});
        QVERIFY(ShowsTable(odds, QStringLiteral("7 cards from the main deck's 54 cards left")));
        // The count field's own change, after a refused count, is followed too.
        RunStep(window, {"pbDrawArcane", "3"});
        // The step leaves 5 in the count field without any typed key, and the window follows that
        // change.
        QCOMPARE(CountField(window)->text(), QStringLiteral("5"));
        QVERIFY(ShowsTable(odds, QStringLiteral("5 cards from the main deck's 54 cards left")));
        // A sorted deck is not counted: the heading names the hand and the table hides.
        RunStep(window, {"pbSort", {}});
        QCOMPARE(Heading(odds),
                 QStringLiteral("The main deck is sorted: a draw of 5 deals black joker A♣ 2♣ 3♣ 4♣, a "
                                "straight flush (with one joker)."));
        QVERIFY(OddsCells(odds)->isHidden());

        // Another deck chosen: its next draw.
        RunStep(window, {"pbDrawPlayers", {}});
        // Chosen only after the Players draw, so the heading reflects that deck's state after it.
        Choose(odds, DeckId::Players);
        QVERIFY(ShowsTable(odds,
                           QStringLiteral("5 cards from a fresh pack of 54: the Players deck reshuffles first, "
                                          "its black joker being out")));
        odds->close();
    }

    void sortedDeckNamesItsHand_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("heading");

        QTest::newRow("a hand") << Steps{{"pbSort", {}}, {"pbDraw", "40"}} << "7"
                                << "The main deck is sorted: a draw of 7 deals A♠ 2♠ 3♠ 4♠ 5♠ 6♠ 7♠, a straight flush.";
        QTest::newRow("running short")
            << Steps{{"pbSort", {}}, {"pbDraw", "50"}} << "7"
            << "The main deck is sorted and runs short, with 4 cards left: a draw of 7 deals J♠ Q♠ K♠ red joker, too "
               "few cards for a hand.";
    }

    // A sorted deck deals no random cards: the window names the hand instead
    // of a table, and it is the hand the draw then deals.
    void sortedDeckNamesItsHand()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, count);
        QFETCH(QString, heading);

        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        for (const Step &step : steps)
            RunStep(window, step);
        CountField(window)->setText(count);
        OddsWindow *odds = Open(window);
        QCOMPARE(Chosen(odds), QStringLiteral("Main deck"));
        QCOMPARE(Heading(odds), heading);
        QVERIFY(OddsCells(odds)->isHidden());
        // Nothing was counted, so the method line hides with the table.
        QVERIFY(odds->findChild<QLabel *>("stMethod")->isHidden());

        // The log size before the draw, so the draw's entry is the one found at this index.
        const std::size_t logged = window.recorder.log.size();
        RunStep(window, {"pbDraw", count});
        const QString dealt = QString::fromStdString(window.recorder.log.at(logged));
        // The text between " deals " and the first comma, e.g. "J♠ Q♠ K♠ red joker" in the
        // running-short row.
        const QString named = heading.section(QStringLiteral(" deals "), 1).section(',', 0, 0);
        QVERIFY2(dealt.endsWith(": " + named), qPrintable(dealt));
        odds->close();
    }

    // Opened anew, the window chooses the deck whose hand is on screen; the
    // user's choice stays while it is open.
    void deckChoiceStartsAtTheDeckOnScreen()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        OddsWindow *odds = Open(window);
        QCOMPARE(Chosen(odds), QStringLiteral("Arcane deck"));
        // One radio button for each of the four decks.
        QCOMPARE(DeckChoices(odds).size(), 4);
        RunStep(window, {"pbDrawMarshal", "3"});
        // A draw made while the window is open does not move the choice.
        QCOMPARE(Chosen(odds), QStringLiteral("Arcane deck"));
        odds->close();
        QCOMPARE(Open(window), odds);
        // Reopened, it starts on the deck whose hand is now on screen, the Marshal deck after its
        // draw.
        QCOMPARE(Chosen(odds), QStringLiteral("Marshal deck"));
        Choose(odds, DeckId::Players);
        RunStep(window, {"pbDraw", "3"});
        QCOMPARE(Chosen(odds), QStringLiteral("Players deck"));
        // Ctrl+K on an open window only brings it forward.
        QCOMPARE(Open(window), odds);
        QCOMPARE(Chosen(odds), QStringLiteral("Players deck"));
        odds->close();
    }

    void openedFromTheCardAreasMenuClosedByEscape()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        // ContextMenu returns the entries of the card area's menu, with their shortcuts after a
        // tab, and the test then finds the Odds window open.
        QCOMPARE(ContextMenu(window.CardSlot(0), "Odds..."),
                 (QStringList{"Decks and draws...\tCtrl+L", "Odds...\tCtrl+K"}));
        OddsWindow *odds = OddsOf(window);
        QVERIFY(odds && odds->isVisible());
        QCOMPARE(odds->windowTitle(), QStringLiteral("Odds"));
        // Not modal, so the main window stays usable while the odds are shown.
        QVERIFY(!odds->isModal());
        QVERIFY(QTest::qWaitForWindowActive(odds));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(odds->isHidden());

        // Opened by its key from the count field, where a typing user is.
        QVERIFY(ShowActive(window));
        CountField(window)->setFocus();
        QTest::keySequence(CountField(window), QKeySequence(QStringLiteral("Ctrl+K")));
        QVERIFY(odds->isVisible());
        // Reopening reuses the one window instead of making a second.
        QCOMPARE(window.findChildren<OddsWindow *>().size(), 1);
        // Activation comes asynchronously, so QTRY_COMPARE retries until the window is active or
        // the wait times out.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(odds));
        // Escape from the table too; Close as well.
        QTest::keyClick(OddsCells(odds), Qt::Key_Escape);
        QVERIFY(odds->isHidden());
        Open(window)->findChild<QPushButton *>("pbClose")->click();
        QVERIFY(odds->isHidden());
    }

    void placedBesideTheMainWindowOnTheScreen()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        const OddsWindow *odds = Open(window);
        // Frame geometries include the title bars, so the two windows must not overlap even at
        // their borders.
        QVERIFY(!odds->frameGeometry().intersects(window.frameGeometry()));
        QVERIFY(window.screen()->availableGeometry().contains(odds->frameGeometry()));
        // Checks that placing the window beside the main one did not squeeze it below its minimum
        // size hint.
        QVERIFY(odds->width() >= odds->minimumSizeHint().width());
        // The const pointer served the const helpers; close() needs a non-const window.
        const_cast<OddsWindow *>(odds)->close();
    }

    // Tab goes round the deck chosen, the table and Close; Alt+D comes back
    // to the deck, and the arrow keys choose another.
    void keyboard()
    {
        TwndDrawer window;
        CountField(window)->setText(QStringLiteral("7"));
        OddsWindow *odds = Open(window);
        // Focus starts on the radio button of the deck chosen.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbArcane"));
        QVERIFY(ShowsTable(
            odds, QStringLiteral("7 cards from a fresh pack of 54: the Arcane deck is shuffled before every draw")));
        QStringList order{QApplication::focusWidget()->objectName()};
        // Three Tab presses visit every stop and wrap back to the first one.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"rbArcane", "tblOdds", "pbClose", "rbArcane"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Alt+D brings focus back to the deck choice from wherever the Tab left it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbArcane"));
        // Up from the Arcane deck: the Marshal deck and its table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(Chosen(odds), QStringLiteral("Marshal deck"));
        QVERIFY(ShowsTable(odds, QStringLiteral("7 cards from the Marshal deck's 54 cards left")));
        // Along the row as well; the ends stay where they are.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Chosen(odds), QStringLiteral("Arcane deck"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbArcane"));
        odds->close();
    }
};

// QTEST_MAIN creates a QApplication, since these tests use widgets.
QTEST_MAIN(OddsWindowTest)
#include "OddsWindowTest.moc"
