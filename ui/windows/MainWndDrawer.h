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
#include <optional>
#include <vector>

class CardImage;
class DrawerAccessibility;
class OddsWindow;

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

    explicit TwndDrawer(QWidget *owner = nullptr);
    ~TwndDrawer() override;

    // Makes the deck current and shows its hand, `cards`, from the first
    // card, the scroll bar shown only for more than twelve cards.
    void DisplayHand(DeckId deck, const std::vector<Card> &cards);

    // Fills the slots with the hand's cards from position firstShown on and
    // hides the rest.
    void ShowCards(const std::vector<Card> &cards);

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
    DrawRecorder recorder{table.State()};

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::unique_ptr<Ui::TwndDrawer> ui;
    std::unique_ptr<DrawerAccessibility> accessibility;
    OddsWindow *oddsWindow = nullptr;  // a child window, made when first opened
    CardImageList imgCards{devicePixelRatioF()};
    QTimer timerRandomize{this};
    std::array<CardImage *, SlotCount> cardSlots{};

    // The hand the slots and the scroll bar show, as the last outcome that
    // put one on screen gave it. A draw whose count is rejected leaves it
    // there, so the scroll bar goes on scrolling it. None before the first.
    std::optional<std::vector<Card>> cardsOnScreen;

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
    void ShowMessage(const Message &message);
    // Opens the Decks window with Ctrl+L and the Odds window with Ctrl+K,
    // and either from a context menu on the card area.
    void OfferSecondWindows();
};

// The application's main window, once the program has created it.
extern TwndDrawer *wndDrawer;
