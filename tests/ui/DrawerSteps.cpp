/*
 * Drives the main drawer window the way a user would: a Step names a control by object name, and
 * RunStep either moves the scroll bar or types the count and clicks the button. The helpers find
 * the count field, the scroll bar and the decks by their names.
 */
#include "DrawerSteps.h"

#include "ScriptedRandom.h"
#include "windows/MainWndDrawer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <map>

void RunStep(TwndDrawer &window, const Step &step)
{
    // The scroll bar takes the count as its value, and toInt gives 0 for text that is not a
    // number.
    if (step.control == QLatin1String("sbvCards")) {
        ScrollBar(window)->setValue(step.count.toInt());
        return;
    }
    if (!step.count.isNull())
        CountField(window)->setText(step.count);
    window.findChild<QPushButton *>(step.control)->click();
}

QLineEdit *CountField(const TwndDrawer &window)
{
    return window.findChild<QLineEdit *>("efCards");
}

QScrollBar *ScrollBar(const TwndDrawer &window)
{
    return window.findChild<QScrollBar *>("sbvCards");
}

Deck *DeckNamed(TwndDrawer &window, const QString &name)
{
    static const std::map<QString, Deck TwndDrawer::*> decks{{"deckMain", &TwndDrawer::deckMain},
                                                             {"deckPlayers", &TwndDrawer::deckPlayers},
                                                             {"deckMarshal", &TwndDrawer::deckMarshal},
                                                             {"deckArcane", &TwndDrawer::deckArcane}};
    const auto found = decks.find(name);
    // The member pointer is applied to this window, so an unknown name gives null rather than a
    // deck.
    return found == decks.end() ? nullptr : &(window.*found->second);
}

void PutBlackJokerLast(ScriptedRandom &random, Deck &deck)
{
    // The scripted value is queued before Shuffle so that this shuffle is the one to take it.
    random.Then({53});
    deck.Shuffle();
}
