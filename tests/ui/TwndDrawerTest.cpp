/*
 * Qt Test cases for the card-drawer window. They cover its start state, clock seeding,
 * table-driven command sequences run through its buttons, how a hand is laid out in the twelve
 * slots with a scroll bar, keyboard and wheel handling, and a long randomised soak. Most cases
 * create a ScriptedRandom before the window, so the four decks start unshuffled and expected hands
 * can be written as card indices. A MessageBoxCatcher collects each box a command shows as a
 * ShownBox, to be compared with the constants and builders below. ShownCards reads the slots as
 * the user sees them.
 */
#include "CaptionFit.h"
#include "Card.h"
#include "CardName.h"
#include "CardNames.h"
#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "RandomNumber.h"
#include "ScriptedRandom.h"
#include "WindowChecks.h"
#include "pictures/CardImage.h"
#include "pictures/CardImageList.h"
#include "platform/ApplicationTitle.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <random>

namespace {

// Each ShownBox holds a caption, a text and an icon, matched field by field against what the
// catcher recorded.
const ShownBox InvalidCount{"Error while drawing cards", "Invalid number of cards to draw", QMessageBox::NoIcon};
const ShownBox InvalidArcaneCount{"Error while drawing cards", "Invalid number of cards to draw (minimum 5)",
                                  QMessageBox::NoIcon};
// The rows show this warning for the main and Marshal decks when a draw runs past the end; Players
// shows PlayersShortDeck instead.
const ShownBox ShortDeckWarning{"Shuffle warning", "Not enough cards: the deck will be shuffled after",
                                QMessageBox::NoIcon};
const ShownBox PlayersShortDeck{"Error while drawing cards", "Not enough cards: you probably drew more than 54 cards",
                                QMessageBox::NoIcon};
const ShownBox ReshuffleWarning{"Shuffle warning", "The deck has been reshuffled following\na Black Joker",
                                QMessageBox::NoIcon};
const ShownBox CouldNotEvaluate{"Evaluation result", "Could not evaluate hand", QMessageBox::NoIcon};
const ShownBox LessThanFive{"Evaluation result", "CardDraw::Less than five cards", QMessageBox::NoIcon};
const ShownBox NothingDrawnYet{"Evaluation result", "No cards have been drawn yet", QMessageBox::NoIcon};

// Built from the application title and the exact text typed, for input that does not parse as an
// int: letters, an embedded NUL, or a number beyond 32 bits.
ShownBox NotANumber(const QString &text)
{
    return {QString::fromUtf8(ApplicationTitle), QStringLiteral("'%1' is not a valid integer value.").arg(text),
            QMessageBox::Critical};
}

ShownBox EvaluationReport(const QString &hand)
{
    return {"Evaluation result", "The best possible hand was :\n" + hand, QMessageBox::Information};
}

// The report on the first five or six cards in card-index order: the black
// joker and the clubs from the Ace up.
const ShownBox StraightFlushWithAJoker = EvaluationReport("a straight flush\n(with one joker)");

// Twelve visible, empty slots: the window as it starts.
QStringList NoCardsYet()
{
    return QStringList(TwndDrawer::SlotCount, QString());
}

// Only visible slots are listed, in slot order, so a hidden slot drops out rather than appearing
// as an empty name; the list's length says how many slots the hand fills.
QStringList ShownCards(const TwndDrawer &window)
{
    QStringList names;
    for (int slot = 0; slot < TwndDrawer::SlotCount; ++slot)
        if (!window.CardSlot(slot)->isHidden())
            names << window.CardSlot(slot)->accessibleName();
    return names;
}

// A copy of the whole order array, so QCOMPARE can compare and print two deck orders.
QList<int> Order(const Deck &deck)
{
    return QList<int>(std::begin(deck.order), std::end(deck.order));
}

QImage Painted(QWidget *slot)
{
    // Converted to one pixel format so that QImage equality depends only on the pixels, not on how
    // grab() stored them.
    return slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Picture `index` as a slot of its own shows it.
QImage Picture(int index)
{
    // Static, so the picture list is built once and reused across slots and rows.
    static const CardImageList pictures;
    CardImage slot;
    // Sized to one picture, so its grab can equal a window slot that shows the same card.
    slot.resize(pictures.Width(), pictures.Height());
    pictures.Draw(slot, index);
    return Painted(&slot);
}

// A window showing a hand of `cards` cards from its main deck.
struct WindowWithHand
{
    // Declared before the window so it is constructed first, making the window's start-up shuffles
    // draw scripted zeros, and destroyed after it.
    ScriptedRandom random;
    TwndDrawer window;

    explicit WindowWithHand(int cards)
    {
        // The hand is dealt and shown directly, not through a button, so no message box can
        // appear.
        window.deckMain.Draw(cards);
        window.ShowHand(&window.deckMain, false);
    }
};

// Turns the mouse wheel by `notches`, away from the user when positive, over
// the point `at` of the window, as the system does: through the window to the
// control under the mouse.
void TurnWheel(TwndDrawer &window, QPoint at, int notches)
{
    // Qt measures the angle delta in eighths of a degree, and one standard wheel notch is 120 of
    // them.
    constexpr int DegreesPerNotch = 120;
    // A positive y delta means the wheel turned away from the user; the pixel delta is left empty,
    // as for a mouse without high-resolution scrolling.
    QWheelEvent wheel(QPointF(at), window.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, notches * DegreesPerNotch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Straight to notify(): sendEvent() would take the event for the
    // program's own, which Qt never passes on from a control to its parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Given to the window's QWindow so that Qt finds the control under `at` as it does for real
    // input; the window must already be shown, or windowHandle() is null.
    qApp->notify(window.windowHandle(), &wheel);
}

// The point midway between the centres of the named controls, in the
// window's coordinates: the centre of one control, or the gap between two
// controls of one size side by side.
QPoint Midpoint(const TwndDrawer &window, const QStringList &controls)
{
    QPoint sum;
    for (const QString &name : controls) {
        const QWidget *control = window.findChild<QWidget *>(name);
        // Each centre is mapped into the window's coordinates, so controls with different parents
        // can be averaged.
        sum += control->mapTo(&window, control->rect().center());
    }
    // Integer division: centres at x 10 and 90 give 50.
    return sum / controls.size();
}

using ClickSpies = std::map<QString, std::unique_ptr<QSignalSpy>>;

// One spy for each push button, keyed by object name; QSignalSpy cannot be copied, so each is held
// by unique_ptr.
ClickSpies SpyOnButtons(const TwndDrawer &window)
{
    ClickSpies clicks;
    for (QPushButton *each : window.findChildren<QPushButton *>())
        clicks[each->objectName()] = std::make_unique<QSignalSpy>(each, &QPushButton::clicked);
    return clicks;
}

// The seeds the clock gave within the last second or so.
std::vector<unsigned> RecentClockSeeds()
{
    const std::time_t now = std::time(nullptr);
    // The window read the clock before this call, so its seed can only be now or earlier; two
    // earlier seconds allow for a slow start.
    return {static_cast<unsigned>(now), static_cast<unsigned>(now - 1), static_cast<unsigned>(now - 2)};
}

}  // namespace

class TwndDrawerTest : public QObject
{
    Q_OBJECT

private slots:
    // Fails, naming them, if any top-level windows are still visible after a case.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void startState()
    {
        TwndDrawer window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Quillmere Card Drawer"));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(ShownCards(window), NoCardsYet());
        QVERIFY(ScrollBar(window)->isHidden());
        QCOMPARE(CountField(window)->text(), QStringLiteral("1"));
        // No deck is current until a command picks one.
        QCOMPARE(window.currentDeck, nullptr);
        QCOMPARE(window.firstShown, 0);
        QVERIFY(!window.findChild<QPushButton *>("pbHelp")->isEnabled());
        // No button is default or auto-default, so Return in a control that is not a button
        // presses nothing; returnOutsideTheButtonsDoesNothing relies on this.
        for (const QPushButton *button : window.findChildren<QPushButton *>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
        const auto *timer = window.findChild<QTimer *>("timerRandomize");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }

    void captionsFitTheirControls()
    {
        TwndDrawer window;
        for (const QWidget *control : window.findChildren<QWidget *>())
            QVERIFY2(CaptionFits(control), qPrintable(control->objectName()));
    }

    // There is no ScriptedRandom here, so the window's own generator runs. For each recent second
    // the test reseeds std::rand and shuffles four fresh decks in the window's order: main,
    // Players, Marshal, Arcane. A match shows the window seeded std::rand from time() once and
    // shuffled the four decks in this order.
    void startUpShufflesTheFourDecksFromTheClock()
    {
        TwndDrawer window;
        bool matched = false;
        for (const unsigned seed : RecentClockSeeds()) {
            std::srand(seed);
            bool sameOrders = true;
            for (const Deck *shuffled :
                 {&window.deckMain, &window.deckPlayers, &window.deckMarshal, &window.deckArcane}) {
                Deck fresh;
                fresh.Shuffle();
                // Once one deck differs, sameOrders stays false for this seed.
                sameOrders = sameOrders && Order(fresh) == Order(*shuffled);
            }
            matched = matched || sameOrders;
        }
        QVERIFY(matched);
        // Rules out four equal orders, as reseeding before each deck would give.
        QVERIFY(Order(window.deckMain) != Order(window.deckPlayers));
    }

    // What a tick does; startState shows that one comes every second.
    void timerReseedsFromTheClock()
    {
        TwndDrawer window;
        auto *timer = window.findChild<QTimer *>("timerRandomize");
        QSignalSpy ticks(timer, &QTimer::timeout);
        // A known seed; after the tick, the next value equals the first value of a clock seed only
        // if the tick reseeded from the clock.
        std::srand(12345);
        timer->setInterval(0);  // the next tick now rather than in a second
        // wait() spins the event loop until the timeout signal arrives, or fails after its default
        // limit.
        QVERIFY(ticks.wait());
        const int next = std::rand();
        bool matched = false;
        for (const unsigned seed : RecentClockSeeds()) {
            std::srand(seed);
            matched = matched || std::rand() == next;
        }
        QVERIFY(matched);
    }

    void commands_data()
    {
        // blackJokerLast names a deck to rig with PutBlackJokerLast, or is empty for none; script
        // holds extra generator values; steps is the button and count text to run; the remaining
        // columns are the end state: shown names, boxes seen, count-field text, the current deck's
        // name, and its drawn count.
        QTest::addColumn<QString>("blackJokerLast");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<ShownBox>>("boxes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("drawn");

        // Every deck starts in card-index order: the scripted generator
        // gives 0, with which a shuffle moves nothing.
        const QString none;
        QTest::newRow("Draw deals from the top")
            << none << QList<int>{} << Steps{{"pbDraw", "3"}} << Cards({0, 1, 2}) << QList<ShownBox>{} << "3"
            << "deckMain" << 3;
        QTest::newRow("Draw goes on where the deck stopped")
            << none << QList<int>{} << Steps{{"pbDraw", "3"}, {"pbDraw", "2"}} << Cards({3, 4}) << QList<ShownBox>{}
            << "2"
            << "deckMain" << 5;
        // In card-index order, card 0 is the black joker; the main deck deals it like any other
        // card, so the second draw gives 1 and 2 and no reshuffle box.
        QTest::newRow("Draw ignores the black joker") << none << QList<int>{} << Steps{{"pbDraw", "1"}, {"pbDraw", "2"}}
                                                      << Cards({1, 2}) << QList<ShownBox>{} << "2"
                                                      << "deckMain" << 3;
        // Four cards remain after 50: the slots show 50 to 53, the warning follows, and drawn
        // drops to 0.
        QTest::newRow("Draw from a short deck shows the rest, then warns")
            << none << QList<int>{} << Steps{{"pbDraw", "50"}, {"pbDraw", "10"}} << Cards({50, 51, 52, 53})
            << QList<ShownBox>{ShortDeckWarning} << "10"
            << "deckMain" << 0;
        // Unlike NoCardsYet, the expected list is empty: every slot is hidden.
        QTest::newRow("Draw from an empty deck shows no card, then warns")
            << none << QList<int>{} << Steps{{"pbDraw", "54"}, {"pbDraw", "1"}} << QStringList{}
            << QList<ShownBox>{ShortDeckWarning} << "1"
            << "deckMain" << 0;
        // After the short draw the deck starts again from the top, and under all-zero scripts the
        // order is unchanged, so 3 gives 0, 1, 2.
        QTest::newRow("Draw after a short draw comes from all 54 cards")
            << none << QList<int>{} << Steps{{"pbDraw", "50"}, {"pbDraw", "10"}, {"pbDraw", "3"}} << Cards({0, 1, 2})
            << QList<ShownBox>{ShortDeckWarning} << "3"
            << "deckMain" << 3;
        // Players deals card 0, the black joker; the next draw first reshuffles and warns, then
        // deals from the reshuffled deck.
        QTest::newRow("Players: black joker, then a reshuffle before the next draw")
            << none << QList<int>{} << Steps{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "2"}} << Cards({0, 1})
            << QList<ShownBox>{ReshuffleWarning} << "2"
            << "deckPlayers" << 2;
        QTest::newRow("Marshal: black joker, then a reshuffle before the next draw")
            << none << QList<int>{} << Steps{{"pbDrawMarshal", "1"}, {"pbDrawMarshal", "2"}} << Cards({0, 1})
            << QList<ShownBox>{ReshuffleWarning} << "2"
            << "deckMarshal" << 2;
        // Going by the expected cards, the rig leaves card 53 on top and card 0 at the bottom, so
        // the first draw gives card 53 and the second gives card 1 with no reshuffle.
        QTest::newRow("Players: the red joker never reshuffles")
            << "deckPlayers" << QList<int>{} << Steps{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "1"}} << Cards({1})
            << QList<ShownBox>{} << "1"
            << "deckPlayers" << 2;
        QTest::newRow("Marshal: the red joker never reshuffles")
            << "deckMarshal" << QList<int>{} << Steps{{"pbDrawMarshal", "2"}, {"pbDrawMarshal", "1"}} << Cards({2})
            << QList<ShownBox>{} << "1"
            << "deckMarshal" << 3;
        // With the rigged order, positions 50 to 53 hold cards 50, 51, 52 and 0, so the black
        // joker comes last and Players reports an error instead of a warning.
        QTest::newRow("Players: a short deck shows the rest, then an error")
            << "deckPlayers" << QList<int>{} << Steps{{"pbDrawPlayers", "50"}, {"pbDrawPlayers", "10"}}
            << Cards({50, 51, 52, 0}) << QList<ShownBox>{PlayersShortDeck} << "10"
            << "deckPlayers" << 0;
        // Even though the black joker was the last card dealt, the next draw after the short deck
        // shows no reshuffle box and deals from the top again: 53, then 1.
        QTest::newRow("Players: after a short deck the next draw gives no warning")
            << "deckPlayers" << QList<int>{}
            << Steps{{"pbDrawPlayers", "50"}, {"pbDrawPlayers", "10"}, {"pbDrawPlayers", "2"}} << Cards({53, 1})
            << QList<ShownBox>{PlayersShortDeck} << "2"
            << "deckPlayers" << 2;
        QTest::newRow("Marshal: a short deck shows the rest, then warns")
            << "deckMarshal" << QList<int>{} << Steps{{"pbDrawMarshal", "50"}, {"pbDrawMarshal", "10"}}
            << Cards({50, 51, 52, 0}) << QList<ShownBox>{ShortDeckWarning} << "10"
            << "deckMarshal" << 0;
        // Arcane evaluates as it deals, so its report arrives with the draw itself.
        QTest::newRow("Arcane: draws and reports at once")
            << none << QList<int>{} << Steps{{"pbDrawArcane", "5"}} << Cards({0, 1, 2, 3, 4})
            << QList<ShownBox>{StraightFlushWithAJoker} << "5"
            << "deckArcane" << 5;
        // The scripted 5 is used by the shuffle Arcane runs before each draw, which brings card 5
        // to the top.
        QTest::newRow("Arcane: shuffles before it draws")
            << none << QList<int>{5} << Steps{{"pbDrawArcane", "5"}} << Cards({5, 1, 2, 3, 4})
            << QList<ShownBox>{EvaluationReport("a straight flush")} << "5"
            << "deckArcane" << 5;
        QTest::newRow("Arcane: a hand with both jokers")
            << none << QList<int>{0, 52} << Steps{{"pbDrawArcane", "5"}} << Cards({0, 53, 2, 3, 4})
            << QList<ShownBox>{EvaluationReport("a straight flush\n(with two jokers)")} << "5"
            << "deckArcane" << 5;
        // The second draw of 6 shows cards 0 to 5 and drawn is 6, not 11: each Arcane draw starts
        // from a full deck.
        QTest::newRow("Arcane: every draw starts from a full deck")
            << none << QList<int>{} << Steps{{"pbDrawArcane", "5"}, {"pbDrawArcane", "6"}} << Cards({0, 1, 2, 3, 4, 5})
            << QList<ShownBox>{StraightFlushWithAJoker, StraightFlushWithAJoker} << "6"
            << "deckArcane" << 6;

        // A count out of range brings InvalidCount, resets the field to 1 and leaves the slots
        // alone, yet still makes that deck current.
        QTest::newRow("Draw rejects 0") << none << QList<int>{} << Steps{{"pbDraw", "0"}} << NoCardsYet()
                                        << QList<ShownBox>{InvalidCount} << "1"
                                        << "deckMain" << 0;
        QTest::newRow("Draw rejects 55") << none << QList<int>{} << Steps{{"pbDraw", "55"}} << NoCardsYet()
                                         << QList<ShownBox>{InvalidCount} << "1"
                                         << "deckMain" << 0;
        QTest::newRow("Draw rejects -3") << none << QList<int>{} << Steps{{"pbDraw", "-3"}} << NoCardsYet()
                                         << QList<ShownBox>{InvalidCount} << "1"
                                         << "deckMain" << 0;
        QTest::newRow("Players rejects 0") << none << QList<int>{} << Steps{{"pbDrawPlayers", "0"}} << NoCardsYet()
                                           << QList<ShownBox>{InvalidCount} << "1"
                                           << "deckPlayers" << 0;
        QTest::newRow("Marshal rejects 55") << none << QList<int>{} << Steps{{"pbDrawMarshal", "55"}} << NoCardsYet()
                                            << QList<ShownBox>{InvalidCount} << "1"
                                            << "deckMarshal" << 0;
        // Arcane needs at least 5 cards and resets the field to 5 instead of 1.
        QTest::newRow("Arcane rejects 4") << none << QList<int>{} << Steps{{"pbDrawArcane", "4"}} << NoCardsYet()
                                          << QList<ShownBox>{InvalidArcaneCount} << "5"
                                          << "deckArcane" << 0;
        QTest::newRow("Arcane rejects 55") << none << QList<int>{} << Steps{{"pbDrawArcane", "55"}} << NoCardsYet()
                                           << QList<ShownBox>{InvalidArcaneCount} << "5"
                                           << "deckArcane" << 0;
        // The hand on screen stays the main deck's, while currentDeck has already moved to
        // Marshal.
        QTest::newRow("a rejected count leaves the last hand on screen")
            << none << QList<int>{} << Steps{{"pbDraw", "5"}, {"pbDrawMarshal", "0"}} << Cards({0, 1, 2, 3, 4})
            << QList<ShownBox>{InvalidCount} << "1"
            << "deckMarshal" << 0;
        // The rejected count still uses up the pending reshuffle, with no box for it, so the third
        // draw gives card 0 with no ReshuffleWarning.
        QTest::newRow("Players reshuffles after its black joker even for a rejected count, silently")
            << none << QList<int>{} << Steps{{"pbDrawPlayers", "1"}, {"pbDrawPlayers", "0"}, {"pbDrawPlayers", "1"}}
            << Cards({0}) << QList<ShownBox>{InvalidCount} << "1"
            << "deckPlayers" << 1;
        QTest::newRow("letters go to the exception report, the field keeps them")
            << none << QList<int>{} << Steps{{"pbDraw", "abc"}} << NoCardsYet() << QList<ShownBox>{NotANumber("abc")}
            << "abc"
            << "deckMain" << 0;
        QTest::newRow("Arcane with letters") << none << QList<int>{} << Steps{{"pbDrawArcane", "abc"}} << NoCardsYet()
                                             << QList<ShownBox>{NotANumber("abc")} << "abc"
                                             << "deckArcane" << 0;
        // A NUL in the middle must not cut the parse short: the whole text, not just the 7 before
        // it, is rejected.
        const QString afterNul = QStringLiteral("7") + QChar::Null + QStringLiteral("abc");
        QTest::newRow("letters after a NUL count too")
            << none << QList<int>{} << Steps{{"pbDraw", afterNul}} << NoCardsYet()
            << QList<ShownBox>{NotANumber(QStringLiteral("7<U+0000>abc"))} << afterNul << "deckMain" << 0;
        // Beyond int range, the count is reported as not a number rather than as an invalid count.
        QTest::newRow("a number beyond 32 bits")
            << none << QList<int>{} << Steps{{"pbDraw", "99999999999"}} << NoCardsYet()
            << QList<ShownBox>{NotANumber("99999999999")} << "99999999999"
            << "deckMain" << 0;
        QTest::newRow("letters after a hand leave it on screen")
            << none << QList<int>{} << Steps{{"pbDraw", "13"}, {"pbDrawPlayers", "x"}} << CardRange(0, 12)
            << QList<ShownBox>{NotANumber("x")} << "x"
            << "deckPlayers" << 0;

        // current is empty: evaluating does not pick a deck.
        QTest::newRow("Evaluate before any draw") << none << QList<int>{} << Steps{{"pbEvaluate", {}}} << NoCardsYet()
                                                  << QList<ShownBox>{NothingDrawnYet} << "1" << none << 0;
        // The same three-card hand gives a different report on its second evaluation.
        QTest::newRow("Evaluate three cards twice")
            << none << QList<int>{} << Steps{{"pbDraw", "3"}, {"pbEvaluate", {}}, {"pbEvaluate", {}}}
            << Cards({0, 1, 2}) << QList<ShownBox>{CouldNotEvaluate, LessThanFive} << "3"
            << "deckMain" << 3;
        QTest::newRow("Evaluate five cards twice gives the same report")
            << none << QList<int>{} << Steps{{"pbDraw", "5"}, {"pbEvaluate", {}}, {"pbEvaluate", {}}}
            << Cards({0, 1, 2, 3, 4}) << QList<ShownBox>{StraightFlushWithAJoker, StraightFlushWithAJoker} << "5"
            << "deckMain" << 5;
        // Evaluation takes the hand from its first card and the display goes back to positions 0
        // to 11, undoing the scroll to 8.
        QTest::newRow("Evaluate a scrolled hand of 20 shows its first cards again")
            << none << QList<int>{} << Steps{{"pbDraw", "20"}, {"sbvCards", "8"}, {"pbEvaluate", {}}}
            << CardRange(0, 12) << QList<ShownBox>{EvaluationReport("a Royal Flush !!!\n(with one joker)")} << "20"
            << "deckMain" << 20;
        // The rejected count made Marshal current with an empty hand, so evaluation reports
        // failure and every slot ends hidden.
        QTest::newRow("Evaluate after a rejected Marshal count evaluates the Marshal hand")
            << none << QList<int>{} << Steps{{"pbDraw", "5"}, {"pbDrawMarshal", "0"}, {"pbEvaluate", {}}}
            << QStringList{} << QList<ShownBox>{InvalidCount, CouldNotEvaluate} << "1"
            << "deckMarshal" << 0;
        QTest::newRow("Evaluate the Arcane hand reports it once more")
            << none << QList<int>{} << Steps{{"pbDrawArcane", "5"}, {"pbEvaluate", {}}} << Cards({0, 1, 2, 3, 4})
            << QList<ShownBox>{StraightFlushWithAJoker, StraightFlushWithAJoker} << "5"
            << "deckArcane" << 5;
        // Shuffle and Sort change neither the slots nor currentDeck.
        QTest::newRow("Shuffle and Sort leave the shown hand and the current deck")
            << none << QList<int>{} << Steps{{"pbDrawMarshal", "3"}, {"pbShuffle", {}}, {"pbSort", {}}}
            << Cards({0, 1, 2}) << QList<ShownBox>{} << "3"
            << "deckMarshal" << 3;
        // Marshal is rigged to 53, 1, 2, ...; its draws of 3 and 1 give 53, 1, 2 and then 3,
        // unaffected by the main deck's draws in between.
        QTest::newRow("two decks keep their own sequences")
            << "deckMarshal" << QList<int>{}
            << Steps{{"pbDraw", "2"}, {"pbDrawMarshal", "3"}, {"pbDraw", "2"}, {"pbDrawMarshal", "1"}} << Cards({3})
            << QList<ShownBox>{} << "1"
            << "deckMarshal" << 4;
    }

    void commands()
    {
        QFETCH(QString, blackJokerLast);
        QFETCH(QList<int>, script);
        QFETCH(Steps, steps);
        QFETCH(QStringList, shown);
        QFETCH(QList<ShownBox>, boxes);
        QFETCH(QString, field);
        QFETCH(QString, current);
        QFETCH(int, drawn);

        ScriptedRandom random;
        TwndDrawer window;
        // DeckNamed gives null for an empty name, so rows with `none` rig nothing.
        if (Deck *deck = DeckNamed(window, blackJokerLast))
            PutBlackJokerLast(random, *deck);
        // The row's script is appended only after the rig has acted on the deck.
        random.Then(std::deque<int>(script.begin(), script.end()));

        // Every box of a command comes after the command has put its cards on screen.
        QList<QStringList> shownAtBoxes;
        bool everyBoxPlainOverTheWindow = true;
        // Called as each box appears; it records the slots at that moment and checks that the box
        // shows plain text and has the window as its parent.
        MessageBoxCatcher catcher([&](const QMessageBox &box) {
            shownAtBoxes << ShownCards(window);
            everyBoxPlainOverTheWindow =
                everyBoxPlainOverTheWindow && box.textFormat() == Qt::PlainText && box.parentWidget() == &window;
        });
        for (const Step &step : steps) {
            // Cleared at each step, so only this step's boxes are compared with the display the
            // step leaves.
            shownAtBoxes.clear();
            RunStep(window, step);
            // A box that appeared before its command finished updating the slots would hold an
            // older list and fail here.
            for (const QStringList &atBox : shownAtBoxes)
                QCOMPARE(atBox, ShownCards(window));
        }

        QCOMPARE(ShownCards(window), shown);
        QCOMPARE(catcher.boxes, boxes);
        QVERIFY(everyBoxPlainOverTheWindow);
        QVERIFY(catcher.everyBoxModal);
        QCOMPARE(CountField(window)->text(), field);
        QCOMPARE(window.currentDeck, DeckNamed(window, current));
        // drawn is checked only when some deck is current.
        if (window.currentDeck)
            QCOMPARE(window.currentDeck->drawn, drawn);
    }

    void display_data()
    {
        // barEnd is the bar's maximum, the hand size minus the twelve slots: 13 gives 1, 54 gives
        // 42. first is where the display ends up after scrollSteps arrow presses, clamped to 0 to
        // barEnd.
        QTest::addColumn<int>("handSize");
        QTest::addColumn<int>("scrollSteps");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("barEnd");
        QTest::addColumn<int>("first");

        QTest::newRow("no cards") << 0 << 0 << false << 0 << 0;
        QTest::newRow("five cards: the first row and one more") << 5 << 0 << false << 0 << 0;
        QTest::newRow("twelve cards fill every slot") << 12 << 0 << false << 0 << 0;
        QTest::newRow("thirteen cards") << 13 << 0 << true << 1 << 0;
        QTest::newRow("thirteen cards scrolled down") << 13 << 1 << true << 1 << 1;
        QTest::newRow("thirteen cards, arrows pressed past the end") << 13 << 9 << true << 1 << 1;
        QTest::newRow("54 cards") << 54 << 0 << true << 42 << 0;
        QTest::newRow("54 cards scrolled one card") << 54 << 1 << true << 42 << 1;
        QTest::newRow("54 cards scrolled to the end") << 54 << 42 << true << 42 << 42;
        QTest::newRow("54 cards, arrows pressed past the end") << 54 << 100 << true << 42 << 42;
        QTest::newRow("54 cards, arrows pressed before the start") << 54 << -5 << true << 42 << 0;
    }

    void display()
    {
        QFETCH(int, handSize);
        QFETCH(int, scrollSteps);
        QFETCH(bool, barShown);
        QFETCH(int, barEnd);
        QFETCH(int, first);

        ScriptedRandom random;
        TwndDrawer window;
        window.deckMarshal.Draw(handSize);
        window.ShowHand(&window.deckMarshal, false);
        QScrollBar *bar = ScrollBar(window);
        // A negative count presses the up arrow; the bar clamps, so 100 presses on 54 cards stop
        // at 42.
        for (int step = 0; step < std::abs(scrollSteps); ++step)
            bar->triggerAction(scrollSteps > 0 ? QAbstractSlider::SliderSingleStepAdd
                                               : QAbstractSlider::SliderSingleStepSub);

        QCOMPARE(window.currentDeck, &window.deckMarshal);
        QCOMPARE(!bar->isHidden(), barShown);
        if (barShown) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), barEnd);
            QCOMPARE(bar->value(), first);
        }
        QCOMPARE(window.firstShown, first);
        // For 5 cards, slots 0 to 4 show cards and slots 5 to 11 are hidden.
        const int filled = std::min(handSize, int(TwndDrawer::SlotCount));
        for (int slot = 0; slot < TwndDrawer::SlotCount; ++slot) {
            CardImage *image = window.CardSlot(slot);
            QCOMPARE(image->isHidden(), slot >= filled);
            if (slot < filled) {
                // Slot s shows hand position first + s, so scrolling by one moves every card up
                // one slot.
                const Card &card = *window.deckMarshal.hand.GetCard(first + slot);
                QCOMPARE(image->accessibleName(), QString::fromStdString(CardName(card)));
                // Compared pixel for pixel with the picture drawn alone, so each slot is checked
                // for the right image as well as its accessible name.
                QVERIFY2(Painted(image) == Picture(card.index), qPrintable(QStringLiteral("slot %1").arg(slot)));
            }
        }
    }

    void cardSlotsOutsideTheTwelveAreNone()
    {
        TwndDrawer window;
        QCOMPARE(window.CardSlot(-1), nullptr);
        // The slot index is zero-based while the object names count from 1.
        QCOMPARE(window.CardSlot(12), nullptr);
        QCOMPARE(window.CardSlot(0)->objectName(), QStringLiteral("imgCard1"));
        QCOMPARE(window.CardSlot(11)->objectName(), QStringLiteral("imgCard12"));
    }

    void showingAHandAgainStartsAtItsFirstCard()
    {
        ScriptedRandom random;
        TwndDrawer window;
        QScrollBar *bar = ScrollBar(window);
        window.deckMain.Draw(20);
        window.ShowHand(&window.deckMain, false);
        bar->setValue(6);
        // The bar at 6 shows twelve cards from hand position 6.
        QCOMPARE(ShownCards(window), CardRange(6, 12));

        // A short hand hides the bar where it stood; the next long hand
        // brings it back to the top.
        window.deckPlayers.Draw(5);
        window.ShowHand(&window.deckPlayers, false);
        QCOMPARE(ShownCards(window), CardRange(0, 5));
        window.deckMarshal.Draw(30);
        window.ShowHand(&window.deckMarshal, false);
        QCOMPARE(bar->value(), 0);
        // The 30-card hand leaves 30 - 12 = 18 scroll positions past the first.
        QCOMPARE(bar->maximum(), 18);
        QCOMPARE(window.firstShown, 0);
        QCOMPARE(ShownCards(window), CardRange(0, 12));
    }

    // After a draw of 20 on the main deck, a rejected Marshal count makes Marshal current but
    // leaves the main hand on screen; scrolling to the end moves that hand, to position 20 - 12 =
    // 8.
    void scrollingAfterARejectedCountScrollsTheHandOnScreen()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        RunStep(window, {"pbDraw", "20"});
        RunStep(window, {"pbDrawMarshal", "0"});
        QCOMPARE(window.currentDeck, &window.deckMarshal);
        ScrollBar(window)->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(ShownCards(window), CardRange(8, 12));
    }

    void movingAHiddenBarShowsNothingBeyondTheHand()
    {
        ScriptedRandom random;
        TwndDrawer window;
        QScrollBar *bar = ScrollBar(window);
        // Moving the bar while it is hidden and no hand is shown must not show cards.
        bar->setValue(50);
        QCOMPARE(ShownCards(window), NoCardsYet());
        window.deckMain.Draw(3);
        window.ShowHand(&window.deckMain, false);
        bar->setValue(bar->maximum());
        // Three cards never fill the slots, so firstShown stays 0 whatever the bar's value.
        QCOMPARE(ShownCards(window), CardRange(0, 3));
        QCOMPARE(window.firstShown, 0);
    }

    void shuffleAndSortActOnlyOnTheMainDeck()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        RunStep(window, {"pbDraw", "4"});
        RunStep(window, {"pbDrawPlayers", "2"});
        const QList<int> players = Order(window.deckPlayers);
        // Marshal is untouched and, under the scripted generator, still in card-index order, so it
        // serves as the sorted order to compare with.
        const QList<int> identity = Order(window.deckMarshal);

        // One scripted 1 makes the shuffle swap positions 0 and 1 of the main deck.
        random.Then({1});
        RunStep(window, {"pbShuffle", {}});
        QCOMPARE(window.deckMain.order[0], 1);
        QCOMPARE(window.deckMain.order[1], 0);
        // Shuffling resets the main deck's drawn count to 0.
        QCOMPARE(window.deckMain.drawn, 0);
        QCOMPARE(Order(window.deckPlayers), players);
        QCOMPARE(window.deckPlayers.drawn, 2);
        // Players stays current and its two cards stay on screen; Shuffle works on the main deck
        // without showing it.
        QCOMPARE(window.currentDeck, &window.deckPlayers);
        QCOMPARE(ShownCards(window), Cards({0, 1}));

        RunStep(window, {"pbDraw", "3"});
        // This is Players' first draw after dealing card 0, the black joker, so it reshuffles and
        // warns: the only box in this case.
        RunStep(window, {"pbDrawPlayers", "1"});
        RunStep(window, {"pbSort", {}});
        // Sort puts the main deck back in card-index order and resets its drawn count.
        QCOMPARE(Order(window.deckMain), identity);
        QCOMPARE(window.deckMain.drawn, 0);
        QCOMPARE(window.deckPlayers.drawn, 1);
        QCOMPARE(window.currentDeck, &window.deckPlayers);
        QCOMPARE(ShownCards(window), Cards({0}));
        QCOMPARE(catcher.boxes, QList<ShownBox>() << ReshuffleWarning);
    }

    void sortThenDrawDealsInCardIndexOrder()
    {
        // No ScriptedRandom: the decks start really shuffled, and Sort alone must bring the main
        // deck into card-index order.
        TwndDrawer window;
        MessageBoxCatcher catcher;
        RunStep(window, {"pbSort", {}});
        RunStep(window, {"pbDraw", "3"});
        QCOMPARE(ShownCards(window), Cards({0, 1, 2}));
        QVERIFY(catcher.boxes.isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QMessageBox::Icon>("icon");

        QTest::newRow("flags 0: no icon") << 0 << QMessageBox::NoIcon;
        QTest::newRow("flags 64: information") << 64 << QMessageBox::Information;
    }

    void report()
    {
        QFETCH(int, flags);
        QFETCH(QMessageBox::Icon, icon);
        TwndDrawer window;
        MessageBoxCatcher catcher;
        // Markup and a newline in the text must reach the box unchanged.
        const QString text = QStringLiteral("<b>first</b> line\nsecond line");
        // The flag values in the rows are the only ones this case checks, each paired with the
        // icon it must give.
        window.Report(text, QStringLiteral("Caption"), flags);
        const QList<ShownBox> expected{{"Caption", text, icon}};
        QCOMPARE(catcher.boxes, expected);
    }

    void accelerators_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");

        QTest::newRow("Alt+D") << int(Qt::Key_D) << "pbDraw";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "pbShuffle";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << "pbSort";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "pbDrawPlayers";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "pbDrawMarshal";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "pbDrawArcane";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << "pbEvaluate";
    }

    void accelerators()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        TwndDrawer window;
        MessageBoxCatcher catcher;
        // Alt shortcuts fire only in the active window, hence ShowActive before the key press.
        QVERIFY(ShowActive(window));
        const ClickSpies clicks = SpyOnButtons(window);
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        // Polled, because the shortcut's click can arrive through the event loop after keyClick
        // returns.
        QTRY_COMPARE(clicks.at(button)->count(), 1);
        // Exactly one button, the one named in the row, receives a click.
        for (const auto &[name, spy] : clicks)
            QCOMPARE(spy->count(), name == button ? 1 : 0);
    }

    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

        // Each button is tried with both Return and the keypad Enter key, which comes with
        // KeypadModifier.
        for (const char *button : {"pbDraw", "pbShuffle", "pbSort", "pbDrawPlayers", "pbDrawMarshal", "pbDrawArcane",
                                   "pbEvaluate", "pbAbout"}) {
            QTest::addRow("Return on %s", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers();
            QTest::addRow("Enter on %s", button)
                << button << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        }
    }

    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QVERIFY(ShowActive(window));
        const ClickSpies clicks = SpyOnButtons(window);
        auto *focused = window.findChild<QPushButton *>(button);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        for (const auto &[name, spy] : clicks)
            QCOMPARE(spy->count(), name == button ? 1 : 0);
        // Pressing a focused button must not make it default, which would later let Return in
        // other controls press it.
        QVERIFY(!focused->isDefault());
    }

    void returnOutsideTheButtonsDoesNothing_data()
    {
        QTest::addColumn<QString>("control");

        QTest::newRow("count field") << "efCards";
        QTest::newRow("up-down control") << "spnCards";
        QTest::newRow("scroll bar") << "sbvCards";
    }

    void returnOutsideTheButtonsDoesNothing()
    {
        QFETCH(QString, control);
        // A 20-card hand, so the scroll bar is visible and can take the focus.
        WindowWithHand hand(20);
        TwndDrawer &window = hand.window;
        const QStringList shown = ShownCards(window);
        MessageBoxCatcher catcher;
        QVERIFY(ShowActive(window));
        const ClickSpies clicks = SpyOnButtons(window);
        // A valid count is typed first, so a stray press of Draw would change the screen.
        CountField(window)->setText("5");
        auto *focused = window.findChild<QWidget *>(control);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        for (const auto &[name, spy] : clicks)
            QVERIFY2(spy->isEmpty(), qPrintable(name));
        QVERIFY(catcher.boxes.isEmpty());
        QCOMPARE(CountField(window)->text(), QStringLiteral("5"));
        QCOMPARE(ShownCards(window), shown);
        // The focus also stays where it was set.
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QStringList>("over");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("position");

        const QStringList slot6{"imgCard6"};
        // A negative notch count turns the wheel toward the user, which scrolls the hand forward
        // one position per notch.
        QTest::newRow("down over a slot") << 20 << slot6 << -1 << 1;
        QTest::newRow("down three notches over the last slot") << 20 << QStringList{"imgCard12"} << -3 << 3;
        QTest::newRow("down between two slots") << 20 << QStringList{"imgCard1", "imgCard2"} << -1 << 1;
        QTest::newRow("up at the top stays there") << 20 << slot6 << 2 << 0;
        // 14 cards leave only 2 positions past the first, so five notches stop at 2.
        QTest::newRow("down past the end stops at the last position") << 14 << slot6 << -5 << 2;
        QTest::newRow("over the scroll bar, as before") << 20 << QStringList{"sbvCards"} << -1 << 1;
        // Over a button, the wheel must not scroll the hand.
        QTest::newRow("not over the commands") << 20 << QStringList{"pbDrawPlayers"} << -1 << 0;
        // With 12 cards the bar is hidden and there is nothing to scroll.
        QTest::newRow("not with the bar hidden") << 12 << slot6 << -1 << 0;
    }

    void wheel()
    {
        QFETCH(int, cards);
        QFETCH(QStringList, over);
        QFETCH(int, notches);
        QFETCH(int, position);
        WindowWithHand shown(cards);
        TwndDrawer &window = shown.window;
        window.show();
        // The window must be exposed before TurnWheel, which needs its windowHandle().
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at = Midpoint(window, over);
        // Midway between two controls, the wheel turns over neither.
        if (over.size() > 1)
            QCOMPARE(window.childAt(at), nullptr);
        for (int notch = 0; notch < std::abs(notches); ++notch)
            TurnWheel(window, at, notches > 0 ? 1 : -1);
        QCOMPARE(ScrollBar(window)->value(), position);
        QCOMPARE(window.firstShown, position);
        // The first slot must show hand position `position`, so the bar, firstShown and the
        // display agree.
        QCOMPARE(ShownCards(window).first(), QString::fromStdString(CardName(*window.deckMain.hand.GetCard(position))));
    }

    void scrollBarShowsWhenItHasTheFocus()
    {
        WindowWithHand shown(20);
        TwndDrawer &window = shown.window;
        QVERIFY(ShowActive(window));
        window.findChild<QPushButton *>("pbSort")->setFocus();
        const QImage withoutFocus = ScrollBar(window)->grab().toImage();
        // By the tab order, one Tab from pbSort reaches the scroll bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ScrollBar(window));
        // The focused bar must draw differently from the unfocused one.
        QVERIFY(ScrollBar(window)->grab().toImage() != withoutFocus);
    }

    void altCMovesTheFocusToTheCountField()
    {
        TwndDrawer window;
        QVERIFY(ShowActive(window));
        window.findChild<QPushButton *>("pbDraw")->setFocus();
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), CountField(window));
    }

    // What the user types first replaces the count: at start-up, and
    // whenever the keyboard brings the focus to the field, also when the
    // field has it already.
    void countFieldSelectedWhenTheKeyboardBringsTheFocus()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QVERIFY(ShowActive(window));
        QLineEdit *field = CountField(window);
        // At start-up the count field has the focus with its 1 selected, so the first key typed
        // replaces it.
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(field, "7");
        QCOMPARE(field->text(), QStringLiteral("7"));

        // 7, Alt+D, Alt+C, 9: the caret never left the field.
        QTest::keyClick(field, Qt::Key_D, Qt::AltModifier);
        // Alt+D draws 7 from the main deck, the count just typed.
        QTRY_COMPARE(window.deckMain.drawn, 7);
        QCOMPARE(QApplication::focusWidget(), field);
        // Alt+C while the field already has the focus must select its text again, so 9 replaces 7.
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QTest::keyClicks(field, "9");
        QCOMPARE(field->text(), QStringLiteral("9"));

        // Tab away and back, and Alt+C from a button.
        QTest::keyClick(field, Qt::Key_Tab);
        // Backtab brings the focus back to the field, and its text must be selected again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("9"));
        window.findChild<QPushButton *>("pbAbout")->setFocus();
        // By the tab order, one Tab from pbAbout reaches the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("9"));
        window.findChild<QPushButton *>("pbDraw")->setFocus();
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "12");
        QCOMPARE(field->text(), QStringLiteral("12"));
        QVERIFY(catcher.boxes.isEmpty());

        // A refused count is put back selected: 60, Alt+A, OK, 7 asks for 7.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "60");
        // Alt+A asks Arcane for 60 cards, more than the 54 allowed, which brings one box.
        QTest::keyClick(field, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        // The refused count is replaced by 5, Arcane's minimum, with that text selected.
        QCOMPARE(field->text(), QStringLiteral("5"));
        QTest::keyClicks(field, "7");
        QCOMPARE(field->text(), QStringLiteral("7"));
    }

    void tabOrder()
    {
        WindowWithHand shown(20);
        TwndDrawer &window = shown.window;
        QVERIFY(ShowActive(window));
        CountField(window)->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int press = 0; press < 11; ++press) {
            // Eleven presses bring the focus back to efCards, so the cycle holds exactly eleven
            // controls.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 (QStringList{"efCards", "spnCards", "pbDrawPlayers", "pbDrawMarshal", "pbDrawArcane", "pbDraw",
                              "pbShuffle", "pbEvaluate", "pbSort", "sbvCards", "pbAbout", "efCards"}));
    }

    // Thousands of random commands, counts and scroll moves on one window;
    // after each, the slots, the bar and firstShown must agree with the hand
    // on screen, and only junk text may reach the exception report.
    void soak()
    {
        // Fixed seeds make every run perform the same operations, so a failure recurs at the same
        // operation number.
        std::mt19937 choose(20240607);
        // Static, because the captureless lambda below must convert to a plain function pointer
        // and so cannot capture a local.
        static std::minstd_rand shuffles(7);
        // Its destructor puts back the earlier hook and its largest value even when a failed
        // QVERIFY2 returns from this function early.
        struct Restore
        {
            int (*previous)();
            int previousLargest;
            ~Restore()
            {
                RandomNumber = previous;
                RandomNumberLargest = previousLargest;
            }
        } restore{RandomNumber, RandomNumberLargest};
        // The mask keeps each value between 0 and RandomNumberLargest.
        RandomNumber = [] { return int(shuffles() & 0x7fffffff); };
        RandomNumberLargest = 0x7fffffff;
        {
            TwndDrawer window;
            MessageBoxCatcher catcher;
            QScrollBar *bar = ScrollBar(window);
            const QStringList buttons{"pbDraw",    "pbDrawPlayers", "pbDrawMarshal", "pbDrawArcane",
                                      "pbShuffle", "pbSort",        "pbEvaluate"};
            const QStringList junk{"abc", "", " ", "1.5", "0x10", "99999999999", "-", "12a"};
            int reports = 0;
            for (int operation = 0; operation < 4000; ++operation) {
                // Kinds 0 to 5 run a command, 6 to 8 trigger a bar action, and 9 sets a raw bar
                // value: about 60, 30 and 10 in a hundred.
                const int kind = std::uniform_int_distribution<>(0, 9)(choose);
                if (kind < 6) {
                    // The range covers negatives, 0, valid counts and counts above 54.
                    const int count = std::uniform_int_distribution<>(-5, 60)(choose);
                    // One command text in ten is junk instead of a number.
                    const bool typeJunk = std::uniform_int_distribution<>(0, 9)(choose) == 0;
                    const QString text = typeJunk ? junk[int(choose() % junk.size())] : QString::number(count);
                    RunStep(window, {buttons[int(choose() % buttons.size())], text});
                } else if (kind < 9) {
                    const int moves[] = {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                                         QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum};
                    bar->triggerAction(QAbstractSlider::SliderAction(moves[choose() % 4]));
                } else {
                    // Values outside the bar's range test its clamping.
                    bar->setValue(std::uniform_int_distribution<>(-10, 60)(choose));
                }

                const QString where = QStringLiteral("operation %1").arg(operation);
                // `reports` tracks how many boxes have been examined, so each box is looked at
                // once; only critical boxes must carry the not-a-number wording.
                for (; reports < catcher.boxes.size(); ++reports)
                    if (catcher.boxes[reports].icon == QMessageBox::Critical)
                        QVERIFY2(catcher.boxes[reports].text.endsWith(" is not a valid integer value."),
                                 qPrintable(where + ": " + catcher.boxes[reports].text));
                const QStringList shown = ShownCards(window);
                // The untouched start screen shows no hand to check.
                if (shown == NoCardsYet())
                    continue;
                // The hand on screen is that of one of the four decks.
                const Deck *onScreen = nullptr;
                for (const Deck *deck :
                     {&window.deckMain, &window.deckPlayers, &window.deckMarshal, &window.deckArcane}) {
                    const int count = deck->hand.Count();
                    // The bar sets the first position only when the hand has more cards than
                    // slots; otherwise the display starts at 0.
                    const int first = count > TwndDrawer::SlotCount ? bar->value() : 0;
                    QStringList expected;
                    for (int position = first; position < std::min(count, first + TwndDrawer::SlotCount); ++position)
                        expected << QString::fromStdString(CardName(*deck->hand.GetCard(position)));
                    // A deck matches when the names shown, the bar's visibility and the bar's
                    // maximum all fit its hand.
                    if (expected == shown && (count > TwndDrawer::SlotCount) == !bar->isHidden()
                        && (bar->isHidden() || bar->maximum() == count - TwndDrawer::SlotCount))
                        onScreen = deck;
                }
                QVERIFY2(onScreen, qPrintable(where));
                // firstShown must lie between 0 and the hand size minus twelve, or 0 when the hand
                // fits.
                QVERIFY2(window.firstShown >= 0
                             && window.firstShown <= std::max(0, onScreen->hand.Count() - TwndDrawer::SlotCount),
                         qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(TwndDrawerTest)
#include "TwndDrawerTest.moc"
