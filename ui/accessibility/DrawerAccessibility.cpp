#include "ui/accessibility/DrawerAccessibility.h"

#include "ui/accessibility/AccessibleWindow.h"
#include "ui/pictures/CardImage.h"
#include "ui/windows/MainWndDrawer.h"
#include "model/Deck.h"
#include "ui_MainWndDrawer.h"

#include <QAccessible>

namespace {

QString CardCount(int count)
{
    if (count == 0)
        return QStringLiteral("No cards");
    return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
}

QString Listed(const QString &heading, const QStringList &names)
{
    return names.isEmpty() ? heading : heading + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

void SetDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

DrawerAccessibility::DrawerAccessibility(TwndDrawer &window, const Ui::TwndDrawer &form)
    : window(window),
      scrollBar(form.sbvCards),
      drawCommands{{{form.pbDraw, &window.deckMain, QStringLiteral("main deck"), Reshuffle::WhenShort},
                    {form.pbDrawPlayers, &window.deckPlayers, QStringLiteral("Players deck"),
                     Reshuffle::AfterBlackJoker},
                    {form.pbDrawMarshal, &window.deckMarshal, QStringLiteral("Marshal deck"),
                     Reshuffle::AfterBlackJoker},
                    {form.pbDrawArcane, &window.deckArcane, QStringLiteral("Arcane deck"),
                     Reshuffle::BeforeEveryDraw}}},
      announcer(&window),
      shownChildren(AccessibleWindow::ShownChildren(&window))
{
    for (const DrawCommand &command : drawCommands)
        connect(command.button, &QPushButton::clicked, this, &DrawerAccessibility::DescribeDecks);
    for (QPushButton *button : {form.pbShuffle, form.pbSort})
        connect(button, &QPushButton::clicked, this, &DrawerAccessibility::DescribeDecks);
    connect(form.pbShuffle, &QPushButton::clicked, this,
            [this] { announcer.Announce(QStringLiteral("The main deck was shuffled")); });
    connect(form.pbSort, &QPushButton::clicked, this,
            [this] { announcer.Announce(QStringLiteral("The main deck was sorted")); });

    // A scrolled view is announced once the window has shown it; a hand shown
    // anew, which moves the bar back to the top, speaks for itself instead.
    scrollAnnouncement.setSingleShot(true);
    scrollAnnouncement.setInterval(0);
    connect(&scrollAnnouncement, &QTimer::timeout, this, &DrawerAccessibility::AnnounceShownCards);
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        DescribeScrollPosition();
        scrollAnnouncement.start();
    });
    connect(scrollBar, &QScrollBar::rangeChanged, this, &DrawerAccessibility::DescribeScrollPosition);

    DescribeDecks();
}

void DrawerAccessibility::HandShown(const Deck &deck)
{
    scrollAnnouncement.stop();
    NotifyShownChildren();
    DescribeDecks();

    const int count = deck.hand.Count();
    QString deckName;
    for (const DrawCommand &command : drawCommands)
        if (command.deck == &deck)
            deckName = command.deckName;
    QString heading = QStringLiteral("%1 from the %2").arg(CardCount(count), deckName);
    const QStringList shown = ShownCardNames();
    if (shown.size() < count)
        heading += QStringLiteral(", showing cards 1 to %1").arg(shown.size());
    announcer.Announce(Listed(heading, shown));
}

QStringList DrawerAccessibility::ShownCardNames() const
{
    QStringList names;
    for (int slot = 0; slot < TwndDrawer::SlotCount; ++slot)
        if (!window.CardSlot(slot)->isHidden())
            names << window.CardSlot(slot)->accessibleName();
    return names;
}

void DrawerAccessibility::DescribeDecks()
{
    for (const DrawCommand &command : drawCommands) {
        const Deck &deck = *command.deck;
        const QString left =
            QStringLiteral("%1 left in the %2.").arg(CardCount(Deck::Size - deck.drawn), command.deckName);
        QString description;
        switch (command.reshuffle) {
        case Reshuffle::WhenShort:
            description = left;
            break;
        case Reshuffle::AfterBlackJoker:
            description = left + (deck.blackJokerDrawn
                                      ? QStringLiteral(" The black joker is out: the next draw reshuffles the deck.")
                                      : QStringLiteral(" Once the black joker is out, the next draw reshuffles the deck."));
            break;
        case Reshuffle::BeforeEveryDraw:
            description = QStringLiteral("The %1 is shuffled before every draw: each draw takes from all %2 cards.")
                              .arg(command.deckName)
                              .arg(Deck::Size);
            break;
        }
        SetDescription(command.button, description);
    }
}

void DrawerAccessibility::DescribeScrollPosition()
{
    const int first = scrollBar->value() + 1;
    SetDescription(scrollBar, QStringLiteral("cards %1 to %2 of %3")
                                  .arg(first)
                                  .arg(first + TwndDrawer::SlotCount - 1)
                                  .arg(scrollBar->maximum() + TwndDrawer::SlotCount));
}

void DrawerAccessibility::AnnounceShownCards()
{
    announcer.Announce(Listed(QStringLiteral("Showing ") + scrollBar->accessibleDescription(), ShownCardNames()));
}

void DrawerAccessibility::NotifyShownChildren()
{
    const QList<QObject *> shown = AccessibleWindow::ShownChildren(&window);
    for (QObject *child : shownChildren) {
        if (!shown.contains(child)) {
            QAccessibleEvent gone(child, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
    }
    for (QObject *child : shown) {
        if (!shownChildren.contains(child)) {
            QAccessibleEvent come(child, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&come);
        }
    }
    shownChildren = shown;
}
