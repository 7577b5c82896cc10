/*
 * Runs the main window: the constructor lays out the form, wires each button, the scroll bar and a
 * reseeding timer to handlers that run their work under RunGuarded, and shows the table's start-up
 * outcome. Each command goes to `table`, which returns an Outcome, and ShowOutcome then records
 * it, passes the decks to the Odds window if one is open, shows any hand, informs the
 * accessibility helper and shows the messages in turn. The scroll bar only moves `firstShown` and
 * redraws the kept `cardsOnScreen`, so scrolling never asks the table again. The global
 * `wndDrawer` is cleared when the window it points to is destroyed.
 */
#include "windows/MainWndDrawer.h"

#include "CardName.h"
#include "Message.h"
#include "accessibility/DrawerAccessibility.h"
#include "pictures/ApplicationIcon.h"
#include "pictures/CardImage.h"
#include "platform/ExceptionReport.h"
#include "platform/FitFonts.h"
#include "platform/IntegerFromText.h"
#include "platform/MessageBox.h"
#include "platform/RunGuarded.h"
#include "platform/SelectTextOnKeyFocus.h"
#include "platform/WindowPlacement.h"
#include "ui_MainWndDrawer.h"
#include "windows/About.h"
#include "windows/DecksWindow.h"
#include "windows/OddsWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

// Set elsewhere once the window exists; the destructor clears it only if it still points to that
// window.
TwndDrawer *wndDrawer = nullptr;

namespace {

// The form is laid out for a font 11 pixels high, at this place on the screen.
constexpr int FormPixelSize = 11;
constexpr QPoint FormPosition(334, 384);

// The seed comes from time(), which changes once a second, so reseeding more often would give
// nothing new.
constexpr int ReseedMilliseconds = 1000;

// Masks the icon bits of the flags; only the information value gets an icon, so any other icon
// value shows no icon at all.
QMessageBox::Icon IconOfFlags(std::int32_t flags)
{
    constexpr std::int32_t IconMask = 0xF0;
    return (flags & IconMask) == Message::InformationIcon ? QMessageBox::Information : QMessageBox::NoIcon;
}

// A separating line drawn along the bottom or the right edge of its box,
// not through its middle.
void LayLineOnEdge(QFrame *line)
{
    // A sunken line is two line widths plus the middle one thick: with lineWidth 1 and
    // midLineWidth 0 it is 2, so a horizontal line in a box 10 high is drawn at y 8.
    const int thickness = 2 * line->lineWidth() + line->midLineWidth();
    if (line->frameShape() == QFrame::HLine)
        line->setFrameRect(QRect(0, line->height() - thickness, line->width(), thickness));
    else
        line->setFrameRect(QRect(line->width() - thickness, 0, thickness, line->height()));
}

}  // namespace

TwndDrawer::TwndDrawer(QWidget *owner)
    : QWidget(owner,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TwndDrawer>())
{
    ui->setupUi(this);
    // Shrinking the window would only hide controls.
    setMinimumSize(size());
    PlaceWindow(this, FormPosition);
    setWindowIcon(ShownApplicationIcon());
    setFont(DesignFont(FormPixelSize));
    FitFonts(findChildren<QWidget *>());
    for (QFrame *line : {ui->Bevel1, ui->Bevel2, ui->Bevel3})
        LayLineOnEdge(line);
    // The range is set after the associate so the spin box steps the count field within 1 to the
    // deck size.
    ui->spnCards->SetAssociate(ui->efCards);
    ui->spnCards->SetRange(1, Deck::Size);
    // Slot n maps to imgCard(n+1); CardSlot and ShowCards index this array, so the order must
    // follow the cards left to right.
    cardSlots = {ui->imgCard1, ui->imgCard2, ui->imgCard3, ui->imgCard4,  ui->imgCard5,  ui->imgCard6,
                 ui->imgCard7, ui->imgCard8, ui->imgCard9, ui->imgCard10, ui->imgCard11, ui->imgCard12};

    connect(ui->pbDraw, &QPushButton::clicked, this, &TwndDrawer::pbDrawClick);
    connect(ui->pbShuffle, &QPushButton::clicked, this, &TwndDrawer::pbShuffleClick);
    connect(ui->pbSort, &QPushButton::clicked, this, &TwndDrawer::pbSortClick);
    connect(ui->pbDrawPlayers, &QPushButton::clicked, this, &TwndDrawer::pbDrawPlayersClick);
    connect(ui->pbDrawMarshal, &QPushButton::clicked, this, &TwndDrawer::pbDrawMarshalClick);
    connect(ui->pbDrawArcane, &QPushButton::clicked, this, &TwndDrawer::pbDrawArcaneClick);
    connect(ui->pbEvaluate, &QPushButton::clicked, this, &TwndDrawer::pbEvaluateClick);
    connect(ui->pbAbout, &QPushButton::clicked, this, &TwndDrawer::pbAboutClick);
    connect(ui->sbvCards, &QScrollBar::valueChanged, this, &TwndDrawer::sbvCardsChange);
    timerRandomize.setObjectName(QStringLiteral("timerRandomize"));
    // Connected before start, so no timeout is missed.
    connect(&timerRandomize, &QTimer::timeout, this, &TwndDrawer::timerRandomizeTimer);
    timerRandomize.start(ReseedMilliseconds);
    // Made before FormCreate, because ShowOutcome calls it for the start-up outcome.
    accessibility = std::make_unique<DrawerAccessibility>(
        *this, std::array{ui->pbDraw, ui->pbDrawPlayers, ui->pbDrawMarshal, ui->pbDrawArcane}, ui->sbvCards, SlotCount);
    OfferSecondWindows();

    // Seeds rand for the draws before the first outcome is made.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The class is final, so the window is complete here.
    FormCreate();
    // What the user types first replaces the count rather than adding to it.
    SelectTextOnKeyFocus(ui->efCards, ui->stCards);
}

TwndDrawer::~TwndDrawer()
{
    // Another window may have taken the global in the meantime; only this window's own pointer is
    // cleared.
    if (wndDrawer == this)
        wndDrawer = nullptr;
}

void TwndDrawer::FormCreate()
{
    // Any exception from the start-up is reported by RunGuarded instead of escaping the
    // constructor.
    RunGuarded(this, [this] {
        ShowOutcome(table.StartUp());
        firstShown = 0;
    });
}

void TwndDrawer::DisplayHand(DeckId deck, const std::vector<Card> &cards)
{
    // The deck becomes current even when the hand comes from a command other than a draw.
    currentDeck = &table.DeckOf(deck);
    // Stored before the scroll bar moves, because that move calls sbvCardsChange, which redraws
    // from this copy.
    cardsOnScreen = cards;
    const auto count = static_cast<std::int32_t>(cards.size());
    ui->sbvCards->setVisible(count > SlotCount);
    if (count > SlotCount) {
        // Back to the top first: when the bar stood lower, its change event
        // shows the hand from its first card at once.
        ui->sbvCards->setValue(0);
        // The range is count minus slots: with 15 cards the bar runs from 0 to 3, one step per
        // card scrolled.
        ui->sbvCards->setRange(0, count - SlotCount);
    }
    ShowCards(cards);
}

void TwndDrawer::ShowCards(const std::vector<Card> &cards)
{
    const auto count = static_cast<std::int32_t>(cards.size());
    // Keeps the first shown card inside the hand: with 15 cards firstShown goes no higher than 3,
    // so slots show cards 3 to 14; with 5 cards it becomes 0.
    firstShown = std::clamp(firstShown, 0, std::max(0, count - SlotCount));
    // With fewer cards than slots, the loop below hides the spare slots: 5 cards fill slots 0 to 4
    // and hide 5 to 11.
    const int filled = std::min(count, SlotCount);
    for (int slot = 0; slot < filled; ++slot) {
        CardImage *image = CardSlot(slot);
        const Card &card = cards[static_cast<std::size_t>(firstShown + slot)];
        image->show();
        imgCards.Draw(*image, card.index);
        // Each slot carries its card's name for screen readers, since the image alone says
        // nothing.
        image->setAccessibleName(QString::fromStdString(CardName(card)));
    }
    for (int slot = filled; slot < SlotCount; ++slot)
        CardSlot(slot)->hide();
}

CardImage *TwndDrawer::CardSlot(int slot) const
{
    return slot >= 0 && slot < SlotCount ? cardSlots[slot] : nullptr;
}

// The deck may be null before any draw; the table resolves it through IdOf and reports the result
// as an outcome.
void TwndDrawer::ShowHand(Deck *deck, bool evaluate)
{
    ShowOutcome(table.ShowHand(table.IdOf(deck), evaluate));
}

void TwndDrawer::keyPressEvent(QKeyEvent *event)
{
    // No button is the default, so a focused button passes Return and Enter
    // on to the window, which presses it as Space would.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    // The keypad flag is ignored so the keypad Enter counts; Enter with Shift, Ctrl or Alt goes on
    // to the default handling.
    if (enter && button && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TwndDrawer::wheelEvent(QWheelEvent *event)
{
    // Over the cards the wheel turns the scroll bar beside them.
    const QRect cardArea = CardSlot(0)->geometry().united(CardSlot(SlotCount - 1)->geometry());
    if (ui->sbvCards->isVisible() && cardArea.contains(event->position().toPoint())) {
        // The event is handed over whole, so the bar scrolls by the wheel's own steps.
        QCoreApplication::sendEvent(ui->sbvCards, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TwndDrawer::Report(QString text, QString caption, std::int32_t flags)
{
    ShowMessageBox(this, text, caption, IconOfFlags(flags));
}

void TwndDrawer::DrawCards(DeckId deck)
{
    // A new draw starts at its first card, whatever the old hand was scrolled to.
    firstShown = 0;
    // Set before the draw, so Evaluate then uses this deck whatever the draw gives.
    currentDeck = &table.DeckOf(deck);
    ShowOutcome(table.Draw(deck, ReadCount()));
}

CountEntry TwndDrawer::ReadCount() const
{
    return CountFromText(ui->efCards->text());
}

void TwndDrawer::ShowOutcome(const Outcome &outcome)
{
    // Recorded before anything is shown, so the Decks window has it even if showing the outcome
    // fails.
    recorder.Record(outcome);
    // Null until the Odds window is first opened; it keeps the pointer after the window is hidden,
    // and the window catches up when shown again.
    if (oddsWindow)
        oddsWindow->FollowDecks(outcome.after);
    if (outcome.hand)
        DisplayHand(*outcome.deck, *outcome.hand);
    // Heard before any message box, which a screen reader reads on its own.
    accessibility->Follow(outcome);
    for (const Message &message : outcome.messages)
        ShowMessage(message);
}

void TwndDrawer::ShowMessage(const Message &message)
{
    // An exception report goes to the standard report and returns, so any count reset it carries
    // is not applied.
    if (message.kind == Message::Kind::ExceptionReport) {
        ReportException(this, std::runtime_error(message.text));
        return;
    }
    Report(QString::fromStdString(message.text), QString::fromStdString(message.caption), message.flags);
    // The count is put back only after the box is closed, because Report is modal.
    if (message.countReset) {
        ui->efCards->setText(QString::number(*message.countReset));
        // Selected, so that the next number typed replaces the one put back.
        ui->efCards->selectAll();
    }
}

void TwndDrawer::OfferSecondWindows()
{
    auto *decks = new QAction(QStringLiteral("Decks and draws..."), this);
    decks->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Open receives the recorder, so the Decks window reads what the commands did.
    connect(decks, &QAction::triggered, this, [this] { DecksWindow::Open(this, recorder); });
    auto *odds = new QAction(QStringLiteral("Odds..."), this);
    odds->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(odds, &QAction::triggered, this,
            [this] { oddsWindow = OddsWindow::Open(this, table.State(), ui->efCards->text()); });
    // Added to the window itself so the shortcuts work without any menu being shown.
    addActions({decks, odds});
    // The Odds window follows the count as it is typed or stepped.
    connect(ui->efCards, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (oddsWindow)
            oddsWindow->FollowCount(text);
    });

    // On the card area only: right of the line beside the commands.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this, decks, odds](const QPoint &at) {
        // Clicks at or left of Bevel3's right edge, over the commands, get no menu.
        if (at.x() <= ui->Bevel3->geometry().right())
            return;
        // The menu lives on the stack; exec blocks until it closes.
        QMenu menu(this);
        menu.addActions({decks, odds});
        menu.exec(mapToGlobal(at));
    });
}

void TwndDrawer::pbDrawClick()
{
    RunGuarded(this, [this] { DrawCards(DeckId::Main); });
}

void TwndDrawer::pbDrawPlayersClick()
{
    RunGuarded(this, [this] { DrawCards(DeckId::Players); });
}

void TwndDrawer::pbDrawMarshalClick()
{
    RunGuarded(this, [this] { DrawCards(DeckId::Marshal); });
}

void TwndDrawer::pbDrawArcaneClick()
{
    RunGuarded(this, [this] { DrawCards(DeckId::Arcane); });
}

void TwndDrawer::pbShuffleClick()
{
    RunGuarded(this, [this] { ShowOutcome(table.Shuffle()); });
}

void TwndDrawer::pbSortClick()
{
    RunGuarded(this, [this] { ShowOutcome(table.Sort()); });
}

void TwndDrawer::pbEvaluateClick()
{
    // Before any draw currentDeck is null, and ShowHand passes it on as it is.
    RunGuarded(this, [this] { ShowHand(currentDeck, true); });
}

void TwndDrawer::pbAboutClick()
{
    RunGuarded(this, [] {
        // wndAbout is made after this window, so a click before then does nothing.
        if (wndAbout)
            wndAbout->exec();
    });
}

void TwndDrawer::sbvCardsChange()
{
    RunGuarded(this, [this] {
        // The bar's value is the hand position for the first slot; ShowCards clamps it to the
        // hand.
        firstShown = ui->sbvCards->value();
        // Empty before the first hand, so scrolling then shows nothing.
        if (cardsOnScreen)
            ShowCards(*cardsOnScreen);
    });
}

void TwndDrawer::timerRandomizeTimer()
{
    // Reseeding every second keeps later draws tied to the current time, not only to the start
    // time.
    RunGuarded(this, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });
}
