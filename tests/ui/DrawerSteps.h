#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

class Deck;
class QLineEdit;
class QScrollBar;
class ScriptedRandom;
class TwndDrawer;

// One user action on the main window: press the button `control` after
// typing `count` into the count field (a null count leaves the field alone),
// or, for the scroll bar sbvCards, move it to `count`.
struct Step
{
    QString control;
    QString count;
};
using Steps = QList<Step>;

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

void RunStep(TwndDrawer &window, const Step &step);

QLineEdit *CountField(const TwndDrawer &window);
QScrollBar *ScrollBar(const TwndDrawer &window);

// The window's deck of that member name (deckMain, deckPlayers, deckMarshal,
// deckArcane); none for any other name.
Deck *DeckNamed(TwndDrawer &window, const QString &name);

// With the scripted generator, swaps the top and bottom cards of a deck in
// card-index order: the black joker comes last, the red joker first.
void PutBlackJokerLast(ScriptedRandom &random, Deck &deck);
