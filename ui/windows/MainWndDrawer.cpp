#include "ui/windows/MainWndDrawer.h"

#include "ui/windows/About.h"
#include "ui/pictures/ApplicationIcon.h"
#include "ui/pictures/CardImage.h"
#include "ui/CardName.h"
#include "ui/platform/ConvertError.h"
#include "ui/windows/DecksWindow.h"
#include "ui/accessibility/DrawerAccessibility.h"
#include "ui/platform/ExceptionReport.h"
#include "ui/platform/FormFont.h"
#include "ui/platform/IntegerFromText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/WindowPlacement.h"
#include "model/TextError.h"
#include "ui_MainWndDrawer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

TwndDrawer *wndDrawer = nullptr;

enum class BeforeDraw { Nothing, ShuffleAfterBlackJoker, Shuffle };
enum class ShortDeck { Warn, Fail };

struct DrawRules
{
    Deck TwndDrawer::*deck;
    BeforeDraw beforeDraw;
    std::int32_t lowest;  // of the valid counts; also the field's text after a rejected count
    const char *invalidCount;
    ShortDeck shortDeck;
};

namespace {

// The four draw commands. Every valid count ends at 54; the Arcane deck,
// shuffled before each draw, never runs short.
const DrawRules MainDraw{&TwndDrawer::deckMain, BeforeDraw::Nothing, 1,
                         "Invalid number of cards to draw", ShortDeck::Warn};
const DrawRules PlayersDraw{&TwndDrawer::deckPlayers, BeforeDraw::ShuffleAfterBlackJoker, 1,
                            "Invalid number of cards to draw", ShortDeck::Fail};
const DrawRules MarshalDraw{&TwndDrawer::deckMarshal, BeforeDraw::ShuffleAfterBlackJoker, 1,
                            "Invalid number of cards to draw", ShortDeck::Warn};
const DrawRules ArcaneDraw{&TwndDrawer::deckArcane, BeforeDraw::Shuffle, 5,
                           "Invalid number of cards to draw (minimum 5)", ShortDeck::Warn};

const QString DrawErrorCaption = QStringLiteral("Error while drawing cards");
const QString ShuffleWarningCaption = QStringLiteral("Shuffle warning");
const QString EvaluationCaption = QStringLiteral("Evaluation result");

// The form is laid out for a font 11 pixels high, at this place on the screen.
constexpr int FormPixelSize = 11;
constexpr QPoint FormPosition(334, 384);

constexpr int ReseedMilliseconds = 1000;

QMessageBox::Icon IconOfFlags(std::int32_t flags)
{
    constexpr std::int32_t IconMask = 0xF0;
    return (flags & IconMask) == TwndDrawer::InformationIcon ? QMessageBox::Information : QMessageBox::NoIcon;
}

QString EvaluationReport(const std::string &category, std::int32_t jokers)
{
    QString report = QStringLiteral("The best possible hand was :\n") + QString::fromStdString(category);
    if (jokers == 1)
        report += QStringLiteral("\n(with one joker)");
    else if (jokers == 2)
        report += QStringLiteral("\n(with two jokers)");
    return report;
}

// A separating line drawn along the bottom or the right edge of its box,
// not through its middle.
void LayLineOnEdge(QFrame *line)
{
    const int thickness = 2 * line->lineWidth() + line->midLineWidth();
    if (line->frameShape() == QFrame::HLine)
        line->setFrameRect(QRect(0, line->height() - thickness, line->width(), thickness));
    else
        line->setFrameRect(QRect(line->width() - thickness, 0, thickness, line->height()));
}

} // namespace

TwndDrawer::TwndDrawer(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TwndDrawer>())
{
    ui->setupUi(this);
    // Shrinking the window would only hide controls.
    setMinimumSize(size());
    PlaceWindow(this, FormPosition);
    setWindowIcon(ShownApplicationIcon());
    setFont(FittedFont(FormPixelSize, findChildren<QWidget *>()));
    for (QFrame *line : {ui->Bevel1, ui->Bevel2, ui->Bevel3})
        LayLineOnEdge(line);
    ui->spnCards->SetAssociate(ui->efCards);
    ui->spnCards->SetRange(1, Deck::Size);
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
    connect(&timerRandomize, &QTimer::timeout, this, &TwndDrawer::timerRandomizeTimer);
    timerRandomize.start(ReseedMilliseconds);
    // After the commands' connections, so that it follows what they did.
    accessibility = std::make_unique<DrawerAccessibility>(*this, *ui);
    OfferDecksWindow(this, ui->Bevel3, recorder);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The class is final, so the window is complete here.
    FormCreate();
}

TwndDrawer::~TwndDrawer()
{
    if (wndDrawer == this)
        wndDrawer = nullptr;
}

void TwndDrawer::FormCreate()
{
    RunGuarded(this, [this] {
        for (Deck *deck : {&deckMain, &deckPlayers, &deckMarshal, &deckArcane})
            deck->Shuffle();
        firstShown = 0;
    });
}

void TwndDrawer::DisplayHand(Deck *deck)
{
    currentDeck = deck;
    displayedDeck = deck;
    const std::int32_t count = deck->hand.Count();
    ui->sbvCards->setVisible(count > SlotCount);
    if (count > SlotCount) {
        // Back to the top first: when the bar stood lower, its change event
        // shows the hand from its first card at once.
        ui->sbvCards->setValue(0);
        ui->sbvCards->setRange(0, count - SlotCount);
    }
    ShowCards(deck);
    accessibility->HandShown(*deck);
}

void TwndDrawer::ShowCards(Deck *deck)
{
    const std::int32_t count = deck->hand.Count();
    firstShown = std::clamp(firstShown, 0, std::max(0, count - SlotCount));
    const int filled = std::min(count, SlotCount);
    for (int slot = 0; slot < filled; ++slot) {
        CardImage *image = CardSlot(slot);
        const Card &card = *deck->hand.GetCard(firstShown + slot);
        image->show();
        imgCards.Draw(*image, card.index);
        image->setAccessibleName(CardName(card));
    }
    for (int slot = filled; slot < SlotCount; ++slot)
        CardSlot(slot)->hide();
}

CardImage *TwndDrawer::CardSlot(int slot) const
{
    return slot >= 0 && slot < SlotCount ? cardSlots[slot] : nullptr;
}

void TwndDrawer::ShowHand(Deck *deck, bool evaluate)
{
    try {
        DisplayHand(deck);
        if (!evaluate && deck != &deckArcane)
            return;
        std::string category;
        std::int32_t jokers = 0;
        if (deck->Evaluate(category, jokers) == -1)
            throw TextError("Could not evaluate hand");
        recorder.Evaluated(deck, evaluate, category, jokers);
        Report(EvaluationReport(category, jokers), EvaluationCaption, InformationIcon);
    } catch (const TextError &error) {
        recorder.NotEvaluated(deck, evaluate, error.what());
        Report(QString::fromUtf8(error.what()), EvaluationCaption, NoIcon);
    }
}

void TwndDrawer::keyPressEvent(QKeyEvent *event)
{
    // No button is the default, so a focused button passes Return and Enter
    // on to the window, which presses it as Space would.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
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
        QCoreApplication::sendEvent(ui->sbvCards, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TwndDrawer::Report(QString text, QString caption, std::int32_t flags)
{
    ShowMessageBox(this, text, caption, IconOfFlags(flags));
}

void TwndDrawer::DrawCards(const DrawRules &rules)
{
    Deck &deck = this->*rules.deck;
    firstShown = 0;
    currentDeck = &deck;
    try {
        const bool blackJokerReshuffle =
            rules.beforeDraw == BeforeDraw::ShuffleAfterBlackJoker && deck.blackJokerDrawn;
        if (blackJokerReshuffle || rules.beforeDraw == BeforeDraw::Shuffle)
            deck.Shuffle();
        if (blackJokerReshuffle)
            recorder.ReshuffledAfterBlackJoker(deck);

        // Not a text error when the field holds no number: that goes on to
        // the standard exception report, once the log has it.
        std::int32_t count = 0;
        try {
            count = IntegerFromText(ui->efCards->text());
        } catch (const ConvertError &error) {
            recorder.Unreadable(deck, error.what());
            throw;
        }
        if (count < rules.lowest || count > Deck::Size) {
            recorder.Rejected(deck, count, rules.invalidCount);
            Report(QString::fromLatin1(rules.invalidCount), DrawErrorCaption, NoIcon);
            ui->efCards->setText(QString::number(rules.lowest));
            return;
        }

        const std::int32_t drawn = deck.Draw(count);
        recorder.Drew(deck, count);
        ShowHand(&deck, false);
        if (blackJokerReshuffle)
            Report(QStringLiteral("The deck has been reshuffled following\na Black Joker"), ShuffleWarningCaption,
                   NoIcon);
        if (drawn < count) {
            deck.Shuffle();
            const char *shortDeck = rules.shortDeck == ShortDeck::Fail
                                        ? "Not enough cards: you probably drew more than 54 cards"
                                        : "Not enough cards: the deck will be shuffled after";
            recorder.ReshuffledWhenShort(deck, shortDeck);
            if (rules.shortDeck == ShortDeck::Fail)
                throw TextError(shortDeck);
            Report(QString::fromLatin1(shortDeck), ShuffleWarningCaption, NoIcon);
        }
    } catch (const TextError &error) {
        Report(QString::fromUtf8(error.what()), DrawErrorCaption, NoIcon);
    }
}

void TwndDrawer::pbDrawClick()
{
    RunGuarded(this, [this] { DrawCards(MainDraw); });
}

void TwndDrawer::pbDrawPlayersClick()
{
    RunGuarded(this, [this] { DrawCards(PlayersDraw); });
}

void TwndDrawer::pbDrawMarshalClick()
{
    RunGuarded(this, [this] { DrawCards(MarshalDraw); });
}

void TwndDrawer::pbDrawArcaneClick()
{
    RunGuarded(this, [this] { DrawCards(ArcaneDraw); });
}

void TwndDrawer::pbShuffleClick()
{
    RunGuarded(this, [this] {
        deckMain.Shuffle();
        recorder.Shuffled(deckMain);
    });
}

void TwndDrawer::pbSortClick()
{
    RunGuarded(this, [this] {
        deckMain.Sort();
        recorder.Sorted(deckMain);
    });
}

void TwndDrawer::pbEvaluateClick()
{
    RunGuarded(this, [this] {
        if (!currentDeck) {
            const char *nothingDrawn = "No cards have been drawn yet";
            recorder.NotEvaluated(nullptr, true, nothingDrawn);
            Report(QString::fromLatin1(nothingDrawn), EvaluationCaption, NoIcon);
            return;
        }
        ShowHand(currentDeck, true);
    });
}

void TwndDrawer::pbAboutClick()
{
    RunGuarded(this, [] {
        if (wndAbout)
            wndAbout->exec();
    });
}

void TwndDrawer::sbvCardsChange()
{
    RunGuarded(this, [this] {
        firstShown = ui->sbvCards->value();
        if (displayedDeck)
            ShowCards(displayedDeck);
    });
}

void TwndDrawer::timerRandomizeTimer()
{
    RunGuarded(this, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });
}
