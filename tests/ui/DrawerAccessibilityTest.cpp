/*
 * Tests what the drawer's main window and its dialogs tell assistive technology through Qt's
 * accessibility layer. initTestCase installs the project's accessible factory and Hear, an update
 * handler that records each accessibility event in the file-wide list heard. init empties that
 * list before each test, and the helpers read it back as announcer texts, focus names or counts.
 * Most tests run scripted steps on a fresh TwndDrawer, with ScriptedRandom keeping the decks in
 * card-index order, then compare what the accessible interfaces report. The spin arrows, draw
 * buttons, announcer, scroll bar, card slots, text fields, About box and the Decks and Odds
 * windows are all covered.
 */
#include "CardNames.h"
#include "DeckLine.h"
#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "ScriptedRandom.h"
#include "WindowChecks.h"
#include "accessibility/AccessibleFactory.h"
#include "accessibility/Announcer.h"
#include "platform/UpDown.h"
#include "windows/About.h"
#include "windows/DecksWindow.h"
#include "windows/MainWndDrawer.h"
#include "windows/OddsWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// One recorded accessibility event. Its text is captured when the event arrives, because the
// object may change or vanish later.
struct Heard
{
    QAccessible::Event type;
    QPointer<QObject> object;  // message boxes are gone once closed
    QString text;              // the value of a value change, else the object's name then
};

// What assistive technology was told while a test ran.
QList<Heard> heard;

void Hear(QAccessibleEvent *event)
{
    // A value change keeps the new value. Any other event keeps its source's accessible name as it
    // is at this moment, for example the text the announcer is showing.
    QString text;
    if (event->type() == QAccessible::ValueChanged)
        text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    else if (QAccessibleInterface *source = event->accessibleInterface())
        text = source->text(QAccessible::Name);
    heard.append({event->type(), event->object(), text});
}

// Runs the steps in order and lets pending events through after each one, so heard keeps the
// events of each step before the next step begins.
void Run(TwndDrawer &window, const Steps &steps)
{
    for (const Step &step : steps) {
        RunStep(window, step);
        // A scrolled view is announced once the event loop comes round.
        QCoreApplication::processEvents();
    }
}

// The texts the window's announcer showed, in order.
QStringList Announcements()
{
    // Keeps only ObjectShow events whose object is an Announcer. Each showing of the announcer
    // carries the text it was given, captured by Hear as its name.
    QStringList texts;
    for (const Heard &event : heard)
        if (event.type == QAccessible::ObjectShow && qobject_cast<Announcer *>(event.object))
            texts << event.text;
    return texts;
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

UpDown *Arrows(const TwndDrawer &window)
{
    // The spin arrows beside the count field, found by the object name "spnCards".
    return window.findChild<UpDown *>("spnCards");
}

QString Description(const TwndDrawer &window, const char *control)
{
    // Reads the accessible description of the named control.
    return Accessible(window.findChild<QWidget *>(control))->text(QAccessible::Description);
}

// What a draw of 20 cards from a deck in card-index order announces.
QString TwentyCardsDrawn()
{
    // The view holds 12 slots, so a draw of 20 reads only the first 12 names after a heading that
    // gives their range.
    return "20 cards from the main deck, showing cards 1 to 12: " + CardRange(0, 12).join(", ");
}

// The names of the objects that took the focus, as assistive technology was
// told of them: a list's row is named by its text.
QStringList FocusedNames()
{
    // Hear stores each focus event's source name, so a focused list row appears here under its own
    // text.
    QStringList names;
    for (const Heard &event : heard)
        if (event.type == QAccessible::Focus)
            names << event.text;
    return names;
}

}  // namespace

class DrawerAccessibilityTest : public QObject
{
    Q_OBJECT

    // The steps of the current row, then the announcements it expects.
    void CheckAnnouncements()
    {
        // QFETCH reads the current data row. It works here because this is called from a running
        // data-driven slot, and as a plain private member it is not run as a test of its own.
        QFETCH(Steps, steps);
        QFETCH(QStringList, announcements);

        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        Run(window, steps);
        QCOMPARE(Announcements(), announcements);
    }

private slots:
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    // Runs once before any test. The factory goes in before any interface for the project's
    // widgets is created.
    void initTestCase()
    {
        InstallAccessibleFactory();
        QAccessible::installUpdateHandler(Hear);
        // Events reach the handler only while assistive technology listens.
        QTRY_VERIFY(QAccessible::isActive());
    }

    // Emptied before each test function and data row, so events from earlier tests never count.
    void init() { heard.clear(); }

    void spinButtonValue_data()
    {
        // The text typed into the count field.
        QTest::addColumn<QString>("typed");
        // The value the spin control must report for that text.
        QTest::addColumn<int>("value");

        QTest::newRow("a count") << "7" << 7;
        QTest::newRow("the highest") << "54" << 54;
        // Counts are clamped to the range 1 to 54.
        QTest::newRow("above the range") << "99" << 54;
        QTest::newRow("below the range") << "0" << 1;
        // Text with no number, or an empty field, reports the position the arrows last stepped to,
        // which is 3 here.
        QTest::newRow("no number: the last position") << "abc" << 3;
        QTest::newRow("empty: the last position") << "" << 3;
    }

    void spinButtonValue()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);

        TwndDrawer window;
        QAccessibleInterface *spin = Accessible(Arrows(window));
        // The arrows report themselves as a spin box with a value interface ranging from 1 to 54
        // in steps of 1.
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QAccessibleValueInterface *values = spin->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->minimumValue().toInt(), 1);
        QCOMPARE(values->maximumValue().toInt(), 54);
        QCOMPARE(values->minimumStepSize().toInt(), 1);
        // Two steps up from the start value of 1 leave the arrows at 3, the fallback that the
        // non-number rows expect.
        Arrows(window)->Step(2);
        CountField(window)->setText(typed);
        QCOMPARE(values->currentValue().toInt(), value);
        // The value interface and the Value text must agree.
        QCOMPARE(spin->text(QAccessible::Value), QString::number(value));
    }

    void setSpinButtonValue_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("field");

        QTest::newRow("within the range") << 12 << "12";
        QTest::newRow("above") << 60 << "54";
        QTest::newRow("below") << 0 << "1";
    }

    // A value set through the accessible value interface is clamped and written into the count
    // field, replacing text that held no number. For example, 60 becomes "54" and 0 becomes "1".
    void setSpinButtonValue()
    {
        QFETCH(int, wanted);
        QFETCH(QString, field);

        TwndDrawer window;
        CountField(window)->setText("abc");
        Accessible(Arrows(window))->valueInterface()->setCurrentValue(wanted);
        QCOMPARE(CountField(window)->text(), field);
    }

    void spinButtonSignalsEachChange()
    {
        TwndDrawer window;
        // From 1, Up on the arrows gives 2 and Up in the field gives 3. Typing 9 gives 9, and "x"
        // falls back to 3, each change being one ValueChanged from the arrows.
        QTest::keyClick(Arrows(window), Qt::Key_Up);
        QTest::keyClick(CountField(window), Qt::Key_Up);
        CountField(window)->setText("9");
        CountField(window)->setText("x");

        QStringList values;
        // Only value changes sent by the arrows themselves are kept.
        for (const Heard &event : heard)
            if (event.type == QAccessible::ValueChanged && event.object == Arrows(window))
                values << event.text;
        // "x" holds no number: the value falls back to the last stepped position.
        QCOMPARE(values, (QStringList{"2", "3", "9", "3"}));
    }

    void drawButtonsDescribeTheirDecks_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");

        // The decks start in card-index order, so the first card of each is
        // the black joker. A button says what the Decks window says of its
        // deck: the cards left, their order and what the next draw will do.
        const QString mainFull = "Main deck: 54 cards left, in shuffled order. The next draw deals from them.";
        // Suffixes shared by the Players and Marshal rows, joined after the deck name and its card
        // count.
        const QString inPlay = " cards left, in shuffled order, the black joker among them. The next draw deals "
                               "from them.";
        const QString isOut = " cards left, the black joker out. The next draw reshuffles all 54 cards first.";
        QTest::newRow("Draw, at the start") << Steps{} << "pbDraw" << mainFull;
        QTest::newRow("Draw, after drawing")
            << Steps{{"pbDraw", "5"}} << "pbDraw"
            << "Main deck (on screen): 49 cards left, in shuffled order. The next draw deals from them.";
        // With one card left the wording turns singular.
        QTest::newRow("Draw, one card left")
            << Steps{{"pbDraw", "53"}} << "pbDraw"
            << "Main deck (on screen): 1 card left, in shuffled order. The next draw deals from them.";
        // An empty deck names the reshuffle that follows its next draw.
        QTest::newRow("Draw, none left")
            << Steps{{"pbDraw", "54"}} << "pbDraw"
            << "Main deck (on screen): no cards left. The next draw deals none, then reshuffles the deck.";
        // The short second draw ends in a reshuffle, so the deck is full again.
        QTest::newRow("Draw, reshuffled after a short draw")
            << Steps{{"pbDraw", "50"}, {"pbDraw", "10"}} << "pbDraw"
            << "Main deck (on screen): 54 cards left, in shuffled order. The next draw deals from them.";
        // Shuffle refills the main deck to 54. The last Marshal draw put Marshal's hand on screen,
        // so the main deck has no mark.
        QTest::newRow("Draw, after Shuffle, another hand on screen")
            << Steps{{"pbDrawMarshal", "5"}, {"pbDraw", "5"}, {"pbDrawMarshal", "1"}, {"pbShuffle", {}}} << "pbDraw"
            << mainFull;
        // Sort puts all 54 cards back in card order, with the black joker dealt first.
        QTest::newRow("Draw, after Sort")
            << Steps{{"pbDraw", "5"}, {"pbSort", {}}} << "pbDraw"
            << "Main deck (on screen): 54 cards left, in card order. The next draw deals them in order, Black joker "
               "first.";
        QTest::newRow("Players, at the start") << Steps{} << "pbDrawPlayers"
                                               << "Players deck: 54" + inPlay;
        QTest::newRow("Players, the black joker out") << Steps{{"pbDrawPlayers", "3"}} << "pbDrawPlayers"
                                                      << "Players deck (on screen): 51" + isOut;
        // A refused count after the black joker still reshuffles, so all 54 cards are back with
        // the joker among them.
        QTest::newRow("Players, reshuffled by a draw whose count is refused")
            << Steps{{"pbDrawPlayers", "3"}, {"pbDrawPlayers", "0"}} << "pbDrawPlayers"
            << "Players deck (on screen): 54" + inPlay;
        QTest::newRow("Marshal, the black joker out") << Steps{{"pbDrawMarshal", "1"}} << "pbDrawMarshal"
                                                      << "Marshal deck (on screen): 53" + isOut;
        // Each deck keeps its own state: drawing from Players leaves Marshal full.
        QTest::newRow("Marshal, untouched by the Players deck") << Steps{{"pbDrawPlayers", "3"}} << "pbDrawMarshal"
                                                                << "Marshal deck: 54" + inPlay;
        // The Arcane deck is reshuffled before every draw, so its description gives no count left.
        QTest::newRow("Arcane, after a draw")
            << Steps{{"pbDrawArcane", "7"}} << "pbDrawArcane"
            << "Arcane deck (on screen): shuffled before every draw. The next draw deals from all 54 cards.";
    }

    void drawButtonsDescribeTheirDecks()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, control);
        QFETCH(QString, description);

        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        Run(window, steps);
        QCOMPARE(Description(window, qPrintable(control)), description);
        // The text is only the accessible description; the tooltip stays empty.
        QVERIFY(window.findChild<QWidget *>(control)->toolTip().isEmpty());
    }

    void announcements_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("announcements");

        // Joins a heading and card names in the form the announcer uses.
        const auto cards = [](const QString &heading, const QStringList &names) {
            return heading + ": " + names.join(", ");
        };
        QTest::newRow("a draw") << Steps{{"pbDraw", "3"}}
                                << QStringList{cards("3 cards from the main deck", Cards({0, 1, 2}))};
        QTest::newRow("one card") << Steps{{"pbDrawPlayers", "1"}}
                                  << QStringList{cards("1 card from the Players deck", Cards({0}))};
        QTest::newRow("twelve cards") << Steps{{"pbDrawMarshal", "12"}}
                                      << QStringList{cards("12 cards from the Marshal deck", CardRange(0, 12))};
        // The draw of 54 reads only its first 12 names. The draw of 1 from the empty deck then
        // announces that no cards came.
        QTest::newRow("no card left") << Steps{{"pbDraw", "54"}, {"pbDraw", "1"}}
                                      << QStringList{cards("54 cards from the main deck, showing cards 1 to 12",
                                                           CardRange(0, 12)),
                                                     "No cards from the main deck"};
        // The evaluation that follows the Arcane draw adds nothing through the announcer.
        QTest::newRow("Arcane, then its report")
            << Steps{{"pbDrawArcane", "5"}} << QStringList{cards("5 cards from the Arcane deck", CardRange(0, 5))};
        QTest::newRow("Shuffle and Sort") << Steps{{"pbShuffle", {}}, {"pbSort", {}}}
                                          << QStringList{"The main deck was shuffled", "The main deck was sorted"};
        // A refused count puts no text on the announcer.
        QTest::newRow("a refused count: only its box speaks") << Steps{{"pbDraw", "0"}} << QStringList{};
    }

    void announcements() { CheckAnnouncements(); }

    // Scrolling names what came into view before the position, so that the
    // next key press, which cuts speech off, comes after the new card. The
    // decks start in card-index order: hand position p holds card index p.
    void scrollingAnnouncements_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("announcements");

        const QString twentyCards = TwentyCardsDrawn();
        // Builds the names that came into view, any count of the rest, and then the new position.
        const auto came = [](const QStringList &names, const QString &more, const QString &position) {
            return names.join(", ") + more + ". " + position;
        };

        // Twelve of the 20 cards show. One step down brings index 12 into view at the bottom, so
        // cards 2 to 13 show.
        QTest::newRow("one card down: the card at the bottom")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "1"}}
            << QStringList{twentyCards, came(Cards({12}), {}, "Cards 2 to 13 of 20")};
        QTest::newRow("one card down, then one up: the card at the top")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "1"}, {"sbvCards", "0"}}
            << QStringList{twentyCards, came(Cards({12}), {}, "Cards 2 to 13 of 20"),
                           came(Cards({0}), {}, "Cards 1 to 12 of 20")};
        // Three steps bring in indices 12 to 14, few enough to name them all.
        QTest::newRow("three down at once: all three")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "3"}}
            << QStringList{twentyCards, came(Cards({12, 13, 14}), {}, "Cards 4 to 15 of 20")};
        // Position 8 shows indices 8 to 19, so the 8 cards 12 to 19 are new: three are named and 5
        // more are counted.
        QTest::newRow("a jump to the end: the first three of those that came, and how many more")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "8"}}
            << QStringList{twentyCards, came(Cards({12, 13, 14}), " and 5 more", "Cards 9 to 20 of 20")};
        // Back at the top, the 8 cards 0 to 7 are new again, so the announcement takes the same
        // form.
        QTest::newRow("a jump back to the top")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "8"}, {"sbvCards", "0"}}
            << QStringList{twentyCards, came(Cards({12, 13, 14}), " and 5 more", "Cards 9 to 20 of 20"),
                           came(Cards({0, 1, 2}), " and 5 more", "Cards 1 to 12 of 20")};
        // Position 42 of 54 shows indices 42 to 53, none of which showed before: three are named
        // and 9 more are counted.
        QTest::newRow("a jump past a whole view: every card is new")
            << Steps{{"pbDraw", "54"}, {"sbvCards", "42"}}
            << QStringList{"54 cards from the main deck, showing cards 1 to 12: " + CardRange(0, 12).join(", "),
                           came(Cards({42, 43, 44}), " and 9 more", "Cards 43 to 54 of 54")};
        // A hand shown anew speaks for itself, from the top.
        QTest::newRow("a new hand after scrolling, then a step")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "3"}, {"pbDraw", "13"}, {"sbvCards", "1"}}
            << QStringList{twentyCards, came(Cards({12, 13, 14}), {}, "Cards 4 to 15 of 20"),
                           "13 cards from the main deck, showing cards 1 to 12: " + CardRange(20, 12).join(", "),
                           came(Cards({32}), {}, "Cards 2 to 13 of 13")};
    }

    // Uses the same body as announcements, with this test's own rows.
    void scrollingAnnouncements() { CheckAnnouncements(); }

    // Evaluate hand shows the hand again; the user has heard it already.
    void evaluationAnnouncements_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("announcements");

        const QString twentyCards = TwentyCardsDrawn();
        // This repeats what the three-step scroll announced in the row above.
        const QString scrolled = Cards({12, 13, 14}).join(", ") + ". Cards 4 to 15 of 20";
        const QString sixMarshal = "6 cards from the Marshal deck: " + CardRange(0, 6).join(", ");

        QTest::newRow("at the top: only the result box speaks")
            << Steps{{"pbDraw", "20"}, {"pbEvaluate", {}}} << QStringList{twentyCards};
        // Evaluating a scrolled hand moves back to the top and says so once. The second Evaluate,
        // already at the top, adds nothing.
        QTest::newRow("scrolled: back to the top, once")
            << Steps{{"pbDraw", "20"}, {"sbvCards", "3"}, {"pbEvaluate", {}}, {"pbEvaluate", {}}}
            << QStringList{twentyCards, scrolled, "Back to cards 1 to 12 of 20"};
        // A hand of five fits in view, so evaluating it announces nothing more.
        QTest::newRow("a hand of five") << Steps{{"pbDraw", "5"}, {"pbEvaluate", {}}}
                                        << QStringList{"5 cards from the main deck: " + CardRange(0, 5).join(", ")};
        QTest::newRow("Arcane: its draw is announced, then only its boxes")
            << Steps{{"pbDrawArcane", "5"}, {"pbEvaluate", {}}}
            << QStringList{"5 cards from the Arcane deck: " + CardRange(0, 5).join(", ")};
        // After a refused count the deck that became current is shown and
        // evaluated: a hand that was not on screen.
        QTest::newRow("another deck's hand after a refused count: in full")
            << Steps{{"pbDrawMarshal", "6"}, {"pbDraw", "5"}, {"pbDrawMarshal", "0"}, {"pbEvaluate", {}}}
            << QStringList{sixMarshal, "5 cards from the main deck: " + CardRange(0, 5).join(", "), sixMarshal};
        // With no hand there is nothing to show or announce.
        QTest::newRow("before any draw: only the box") << Steps{{"pbEvaluate", {}}} << QStringList{};
    }

    void evaluationAnnouncements() { CheckAnnouncements(); }

    void scrollBarDescribesTheShownCards()
    {
        ScriptedRandom random;
        TwndDrawer window;
        Run(window, {{"pbDraw", "20"}});
        // The scroll bar describes the range in view: it follows a scroll to 8 and goes back to
        // the top when a new hand of 13 arrives.
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 1 to 12 of 20"));
        Run(window, {{"sbvCards", "8"}});
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 9 to 20 of 20"));
        Run(window, {{"pbDraw", "13"}});
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 1 to 12 of 13"));
    }

    // The message boxes come after the cards are announced, read as alerts,
    // and give the focus back when they close.
    void messageBoxes()
    {
        ScriptedRandom random;
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        auto *arcane = window.findChild<QPushButton *>("pbDrawArcane");
        // The focus is put on the Arcane button so the test can check that it returns there after
        // both boxes.
        arcane->setFocus();
        QStringList spokenBefore;
        QList<QAccessible::Role> roles;
        MessageBoxCatcher catcher([&](const QMessageBox &box) {
            // QList::value gives an empty string when nothing has been announced yet, rather than
            // reading past the end.
            spokenBefore << Announcements().value(Announcements().size() - 1);
            roles << Accessible(const_cast<QMessageBox *>(&box))->role();
        });
        // The draw of 5 is announced and raises a box. The refused count of 4 raises a box with no
        // announcement, so the latest text is still the five cards.
        Run(window, {{"pbDrawArcane", "5"}, {"pbDrawArcane", "4"}});
        QCOMPARE(catcher.boxes.size(), 2);
        const QString fiveCards = "5 cards from the Arcane deck: " + CardRange(0, 5).join(", ");
        QCOMPARE(spokenBefore, QStringList(2, fiveCards));
        QCOMPARE(roles, QList<QAccessible::Role>(2, QAccessible::AlertMessage));
        // The focus comes back only after the box has closed, so the check polls.
        QTRY_COMPARE(QApplication::focusWidget(), arcane);
    }

    void treeHoldsWhatIsShown()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QAccessibleInterface *tree = Accessible(&window);
        QCOMPARE(tree->role(), QAccessible::Window);
        QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Quillmere Card Drawer"));

        // Walks the window's accessible children and checks that each one reports its own index
        // and the window as its parent. It collects the names of the card-slot Graphic children
        // and the ScrollBar.
        const auto shown = [&] {
            QStringList items;
            for (int index = 0; index < tree->childCount(); ++index) {
                QAccessibleInterface *child = tree->child(index);
                if (tree->indexOfChild(child) != index || child->parent()->object() != &window)
                    return QStringList{"child " + QString::number(index) + " out of place"};
                if (child->role() == QAccessible::Graphic || child->role() == QAccessible::ScrollBar)
                    items << child->text(QAccessible::Name);
            }
            return items;
        };
        // Counts events of the given kind from direct children of the window, then clears heard so
        // the next count covers only the next step.
        const auto changes = [&](QAccessible::Event type) {
            int count = 0;
            for (const Heard &event : heard)
                count += event.type == type && event.object && event.object->parent() == &window;
            heard.clear();
            return count;
        };

        // The twelve slots start empty: nothing to read yet.
        QCOMPARE(shown(), QStringList{});
        Run(window, {{"pbDraw", "5"}});
        // Five cards mean five slot objects created.
        QCOMPARE(shown(), Cards({0, 1, 2, 3, 4}));
        QCOMPARE(changes(QAccessible::ObjectCreated), 5);
        Run(window, {{"pbDraw", "20"}});
        // The 20 cards continue from index 5. Twelve show with the scroll bar, so 8 objects are
        // created: 7 more slots plus the bar.
        QCOMPARE(shown(), CardRange(5, 12) << "Shown cards");
        QCOMPARE(changes(QAccessible::ObjectCreated), 8);
        Run(window, {{"pbDraw", "2"}});
        // Indices 25 and 26 follow the 5 + 20 already drawn. Ten slots and the bar go away, 11 in
        // all.
        QCOMPARE(shown(), Cards({25, 26}));
        QCOMPARE(changes(QAccessible::ObjectDestroyed), 11);
        Run(window, {{"pbDraw", "27"}});
        // The 27 cards left, indices 27 to 53, fill all twelve slots again and bring the bar back,
        // which makes 11 objects.
        QCOMPARE(shown(), CardRange(27, 12) << "Shown cards");
        QCOMPARE(changes(QAccessible::ObjectCreated), 11);
        Run(window, {{"pbDraw", "1"}});
        // The deck is empty, so the draw of 1 shows nothing and all 12 slots and the bar go, 13 in
        // all.
        QCOMPARE(shown(), QStringList{});
        QCOMPARE(changes(QAccessible::ObjectDestroyed), 13);
        // The announcer stays, last.
        QCOMPARE(tree->child(tree->childCount() - 1)->role(), QAccessible::Notification);
    }
    // A field's text is one run of attributes, so that a screen reader that
    // reads the field run by run, as Orca does, gets every character.
    void fieldTextReadRunByRun_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("the count") << "1";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
    }

    void fieldTextReadRunByRun()
    {
        QFETCH(QString, text);

        TwndDrawer window;
        CountField(window)->setText(text);
        QAccessibleTextInterface *field = Accessible(CountField(window))->textInterface();
        QVERIFY(field);
        // For the empty row the count is 0 and the loop below does not run.
        QCOMPARE(field->characterCount(), text.size());
        QString read;
        for (int offset = 0; offset < field->characterCount();) {
            int start = -1;
            int end = -1;
            // Asks for the run around offset. Each run must contain offset and end past it, or the
            // loop would not advance, and the runs joined must rebuild the text.
            field->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && end > offset,
                     qPrintable(QString("run at %1: %2 to %3").arg(offset).arg(start).arg(end)));
            read += field->text(offset, end);
            offset = end;
        }
        QCOMPARE(read, text);
    }

    // The caret, the selection and the characters' places as the field
    // itself has them, also when it has scrolled its text.
    void fieldCaretSelectionAndPlaces_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("a count") << "12";
        QTest::newRow("longer than the field, scrolled to its end") << "1234567890123456789012345678901234567890";
    }

    void fieldCaretSelectionAndPlaces()
    {
        QFETCH(QString, text);

        TwndDrawer window;
        QVERIFY(ShowActive(window));
        QLineEdit *count = CountField(window);
        count->setFocus();
        count->setText(text);
        // The field scrolls its text to the caret when it paints.
        count->repaint();
        QAccessibleInterface *field = Accessible(count);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().editable && !field->state().readOnly);
        QCOMPARE(field->text(QAccessible::Value), text);
        QAccessibleTextInterface *characters = field->textInterface();
        // After setText the caret sits after the last character.
        QCOMPARE(characters->cursorPosition(), text.size());

        // characterRect answers in screen coordinates, so the field's box is mapped to the screen
        // too.
        const QRect box(count->mapToGlobal(QPoint(0, 0)), count->size());
        int placed = 0;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect character = characters->characterRect(offset);
            QVERIFY(character.width() > 0);
            // Characters scrolled out of the field have no place to test.
            if (!box.contains(character))
                continue;
            // A quarter into a character is nearest the caret place before it.
            const QPoint inside(character.left() + character.width() / 4, character.center().y());
            QCOMPARE(characters->offsetAtPoint(inside), offset);
            ++placed;
        }
        // The last character is in view, beside the caret.
        QVERIFY(placed > 0 && box.contains(characters->characterRect(text.size() - 1)));
        // The caret position after the last character has no character, so its rect is empty.
        QCOMPARE(characters->characterRect(text.size()), QRect());

        // Sets selection 0 to span offsets 0 to 2.
        characters->setSelection(0, 0, 2);
        QCOMPARE(count->selectedText(), text.left(2));
        int start = -1;
        int end = -1;
        characters->selection(0, &start, &end);
        QCOMPARE(QList<int>({start, end, characters->selectionCount()}), QList<int>({0, 2, 1}));
        characters->removeSelection(0);
        QCOMPARE(characters->selectionCount(), 0);
        characters->setCursorPosition(1);
        QCOMPARE(count->cursorPosition(), 1);

        // Replace, delete and insert go through to the field: "5", then "5" with the rest deleted,
        // then "54", in both rows.
        field->editableTextInterface()->replaceText(0, 1, "5");
        QCOMPARE(count->text(), "5" + text.mid(1));
        field->editableTextInterface()->deleteText(1, text.size());
        QCOMPARE(count->text(), QStringLiteral("5"));
        field->editableTextInterface()->insertText(1, "4");
        QCOMPARE(count->text(), QStringLiteral("54"));
    }

    // The About box's fields can be read and selected, not written.
    void readOnlyFieldsKeepTheirText()
    {
        TwndAbout about;
        // Each About field must refuse every kind of write that the accessible interfaces offer
        // and keep its text.
        for (QLineEdit *edit : about.findChildren<QLineEdit *>()) {
            const QString text = edit->text();
            QAccessibleInterface *field = Accessible(edit);
            QVERIFY(field->state().readOnly && !field->state().editable);
            QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), text);
            field->editableTextInterface()->replaceText(0, 1, "x");
            field->editableTextInterface()->insertText(0, "x");
            field->editableTextInterface()->deleteText(0, 1);
            field->setText(QAccessible::Value, "x");
            QCOMPARE(edit->text(), text);
        }
    }

    // Opening a dialog, a screen reader reads the labels that stand on their
    // own, or else the dialog's description. Every caption of the About box
    // labels its fact, and the description holds all facts in reading order
    // but the addresses, which are named fields that Tab reaches.
    void aboutBoxFacts()
    {
        TwndAbout about;
        // Pairs of caption and fact label names. The relation must run both ways, with each side
        // naming exactly the other.
        const QList<QPair<QString, QString>> captions{{"Label5", "Label6"},   {"Label7", "Label1"},
                                                      {"Label13", "Label15"}, {"Label8", "Label2"},
                                                      {"Label4", "Label9"},   {"Label10", "Label11"}};
        for (const auto &[caption, fact] : captions) {
            const auto labels = Accessible(about.findChild<QLabel *>(caption))->relations(QAccessible::Labelled);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->object()->objectName(), fact);
            const auto labelledBy = Accessible(about.findChild<QLabel *>(fact))->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QCOMPARE(labelledBy[0].first->object()->objectName(), caption);
        }
        // Every label with text must be tied to something; labels with empty text are exempt.
        for (const QLabel *label : about.findChildren<QLabel *>())
            QVERIFY2(label->text().isEmpty() || !Accessible(const_cast<QLabel *>(label))->relations().isEmpty(),
                     qPrintable(label->objectName() + " stands on its own"));

        QAccessibleInterface *box = Accessible(&about);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("About..."));
        // The description joins the facts in reading order, as sentences.
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral("Quillmere Card Drawer, Version 1.0. "
                                "Notice: The role-playing game these cards serve and its name are trademarks of its "
                                "publisher. This is free software, not endorsed by the publisher. "
                                "Thanks to \"Sam Sample\", for the cards. "
                                "Author: Alex Example. "
                                "Produced with Example Studio 4.0. "
                                "Date: 05 August 1999."));
    }

    // The Decks window is a window. Each list, when it takes the focus,
    // tells of its current row after itself: the newest draw, the first deck.
    void decksWindowRowsHeardOnFocus()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QVERIFY(ShowActive(window));
        Run(window, {{"pbDraw", "3"}, {"pbDrawPlayers", "2"}});
        DecksWindow *decks = DecksWindow::Open(&window, window.recorder);
        QVERIFY(QTest::qWaitForWindowActive(decks));
        QCOMPARE(Accessible(decks)->role(), QAccessible::Window);
        QCOMPARE(Accessible(decks)->text(QAccessible::Name), QStringLiteral("Decks"));

        auto *deckList = decks->findChild<QListWidget *>("lstDecks");
        auto *log = decks->findChild<QListWidget *>("lstLog");
        const QString newest = QString::fromStdString(window.recorder.log.back());
        // Cleared so that only the focus events from this move are counted.
        heard.clear();
        log->setFocus(Qt::TabFocusReason);
        // The list's name comes first, then its current row, which is the newest draw.
        QTRY_COMPARE(FocusedNames(), (QStringList{"Draws of this run, newest first", newest}));
        heard.clear();
        deckList->setFocus(Qt::BacktabFocusReason);
        QTRY_COMPARE(FocusedNames(),
                     (QStringList{"Decks", QString::fromStdString(DeckLine(DeckId::Main, window.recorder.state))}));

        // The user moves down the log; a draw made meanwhile leaves them there.
        log->setFocus(Qt::TabFocusReason);
        // Down moves from the newest line at row 0 to the one before it.
        QTest::keyClick(log, Qt::Key_Down);
        QListWidgetItem *reading = log->currentItem();
        QCOMPARE(log->row(reading), 1);
        // A draw adds a line at the top, yet the current item is still the one the user was
        // reading.
        Run(window, {{"pbDrawMarshal", "1"}});
        QCOMPARE(log->currentItem(), reading);
        // Once they have left, the next draw is the line they come back to.
        QVERIFY(ShowActive(window));
        Run(window, {{"pbDraw", "1"}});
        QCOMPARE(log->currentRow(), 0);
        QCOMPARE(log->currentItem()->text(), QString::fromStdString(window.recorder.log.back()));
    }

    // The Odds window is a window described by its heading, its table a table
    // whose cells sit under their column titles. A change of count changes
    // the description and the cells but is not announced.
    void oddsWindowReadAsATable()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        QLineEdit *count = window.findChild<QLineEdit *>("efCards");
        // The count is set before Ctrl+K, so the Odds heading starts at 7 cards.
        count->setText(QStringLiteral("7"));
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+K")));
        auto *odds = window.findChild<OddsWindow *>();
        QVERIFY(QTest::qWaitForWindowActive(odds));
        auto *table = odds->findChild<QTableView *>("tblOdds");
        // The table appears after the window does, so the check polls.
        QTRY_VERIFY(table->isVisible());
        const QString heading =
            QStringLiteral("7 cards from a fresh pack of 54: the Arcane deck is shuffled before every draw");
        QCOMPARE(Accessible(odds)->role(), QAccessible::Window);
        QCOMPARE(Accessible(odds)->text(QAccessible::Name), QStringLiteral("Odds"));
        QCOMPARE(Accessible(odds)->text(QAccessible::Description), heading);

        QAccessibleTableInterface *cells = Accessible(table)->tableInterface();
        QVERIFY(cells);
        QCOMPARE(Accessible(table)->role(), QAccessible::Table);
        QCOMPARE(Accessible(table)->text(QAccessible::Name), QStringLiteral("Odds"));
        // There are 13 rows of hands and 4 columns, titled as checked below.
        QCOMPARE(cells->rowCount(), 13);
        QCOMPARE(cells->columnCount(), 4);
        QStringList titles, firstRow;
        for (int column = 0; column < 4; ++column) {
            // Qt makes the header cells anew for each call, for the caller
            // to delete, which only the cache of interfaces may do.
            for (QAccessibleInterface *title : cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells()) {
                titles << title->text(QAccessible::Name);
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(title));
            }
            firstRow << cells->cellAt(0, column)->text(QAccessible::Name);
        }
        QCOMPARE(titles, (QStringList{"Best hand", "Chance", "Odds", "At least this"}));
        QCOMPARE(firstRow.first(), QStringLiteral("the Dead Man Hand"));
        QCOMPARE(firstRow.at(2), QStringLiteral("1 in 150,596"));

        // Coming to the table, a reader hears its row; a table counted while
        // the focus was elsewhere moves no reader into it.
        QVERIFY(!FocusedNames().contains(QStringLiteral("the Dead Man Hand")));
        heard.clear();
        table->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(FocusedNames().contains(QStringLiteral("the Dead Man Hand")));
        QVERIFY(FocusedNames().contains(QStringLiteral("Odds")));
        QTest::keyClick(table, Qt::Key_Down);
        // Down moves to the second row, whose name is heard as the new focus.
        QCOMPARE(FocusedNames().last(), QStringLiteral("a Royal Flush !!!"));

        QVERIFY(ShowActive(window));
        count->setFocus();
        heard.clear();
        // Up in the field turns 7 into 8. The new description may take a while, so the wait runs
        // up to 30 seconds.
        QTest::keyClick(count, Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(Accessible(odds)->text(QAccessible::Description).startsWith(QLatin1String("8 cards")),
                                 30'000);
        QCOMPARE(Announcements(), QStringList{});
        // The change of count may update things, but it must raise no alert and move no focus.
        for (const Heard &event : heard)
            QVERIFY2(event.type != QAccessible::Alert && event.type != QAccessible::Focus, qPrintable(event.text));
        // The Odds window is closed so that cleanup finds no visible top-level window.
        odds->close();
    }
};

// Creates the application object that the widgets and the accessibility layer need.
QTEST_MAIN(DrawerAccessibilityTest)
#include "DrawerAccessibilityTest.moc"
