#pragma once

#include "Deck.h"
#include "DrawRecorder.h"
#include "Table.h"
#include "pictures/CardImageList.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CardImage;
class DrawerAccessibility;

namespace Ui {
class TwndDrawer;
}

// The main window: the count field, the commands, twelve card slots and the
// scroll bar beside them, over four decks that live as long as the window.
class TwndDrawer final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 12;

    // Message-box flags as the commands give them to Report.
    static constexpr std::int32_t NoIcon = 0;
    static constexpr std::int32_t InformationIcon = 64;

    explicit TwndDrawer(QWidget *owner = nullptr);
    ~TwndDrawer() override;

    // Makes the deck current and shows its hand from the first card, the
    // scroll bar shown only for more than twelve cards.
    void DisplayHand(Deck *deck);

    // Fills the slots from hand position firstShown on and hides the rest.
    void ShowCards(Deck *deck);

    // imgCard1 to imgCard12 for slots 0 to 11, none for any other number.
    CardImage *CardSlot(int slot) const;

    // Shows the deck's hand; evaluates and reports it when asked to, and
    // always for the Arcane deck. Shows the text errors this raises.
    void ShowHand(Deck *deck, bool evaluate);

    // A modal message box; flags 0 show no icon, 64 the information icon.
    void Report(QString text, QString caption, std::int32_t flags);

    Deck deckMain;
    Deck deckPlayers;
    Deck deckMarshal;
    Deck deckArcane;
    Deck *currentDeck = nullptr;  // the deck of the last draw command; none before
    std::int32_t firstShown = 0;  // the hand position in the first slot
    // Carries out the commands on the four decks by their rules.
    Table table{deckMain, deckPlayers, deckMarshal, deckArcane};
    // What the commands did, for the Decks window.
    DrawRecorder recorder{table};

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::unique_ptr<Ui::TwndDrawer> ui;
    std::unique_ptr<DrawerAccessibility> accessibility;
    CardImageList imgCards{devicePixelRatioF()};
    QTimer timerRandomize{this};
    std::array<CardImage *, SlotCount> cardSlots{};

    // The deck whose hand the slots and the scroll bar show. It differs from
    // currentDeck after a draw command rejected its count, and the scroll bar
    // must go on scrolling the hand it was set up for.
    Deck *displayedDeck = nullptr;

    void FormCreate();
    void pbDrawClick();
    void pbShuffleClick();
    void pbSortClick();
    void pbDrawPlayersClick();
    void pbDrawMarshalClick();
    void pbDrawArcaneClick();
    void pbEvaluateClick();
    void pbAboutClick();
    void sbvCardsChange();
    void timerRandomizeTimer();

    void DrawCards(DeckId deck);
    CountEntry ReadCount() const;
    // Puts what a command did on screen: the hand, then its messages in turn.
    void ShowOutcome(const Outcome &outcome);
    void ReportEvaluation(const Evaluation &evaluation);
};

// The application's main window, once the program has created it.
extern TwndDrawer *wndDrawer;
