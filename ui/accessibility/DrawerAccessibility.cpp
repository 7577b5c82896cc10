#include "ui/accessibility/DrawerAccessibility.h"

#include "model/Deck.h"
#include "model/Outcome.h"
#include "model/Table.h"
#include "ui/accessibility/AccessibleWindow.h"
#include "ui/pictures/CardImage.h"
#include "ui/windows/MainWndDrawer.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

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

DrawerAccessibility::DrawerAccessibility(TwndDrawer &window, const Table &table,
                                         std::array<QPushButton *, DeckCount> drawButtons, QScrollBar *scrollBar)
    : window(window),
      table(table),
      drawButtons(drawButtons),
      scrollBar(scrollBar),
      announcer(&window),
      shownChildren(AccessibleWindow::ShownChildren(&window))
{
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

void DrawerAccessibility::Follow(const Outcome &outcome)
{
    DescribeDecks();
    switch (outcome.command) {
    case Command::Draw:
    case Command::ShowHand:
        if (outcome.handShown) {
            scrollAnnouncement.stop();
            NotifyShownChildren();
            announcer.Announce(HandShown(*outcome.deck));
        }
        break;
    case Command::Shuffle:
        announcer.Announce(QStringLiteral("The %1 was shuffled").arg(QLatin1String(RulesOf(*outcome.deck).name)));
        break;
    case Command::Sort:
        announcer.Announce(QStringLiteral("The %1 was sorted").arg(QLatin1String(RulesOf(*outcome.deck).name)));
        break;
    }
}

QString DrawerAccessibility::HandShown(DeckId deck) const
{
    const int count = table.DeckOf(deck).hand.Count();
    QString heading = QStringLiteral("%1 from the %2").arg(CardCount(count), QLatin1String(RulesOf(deck).name));
    const QStringList shown = ShownCardNames();
    if (shown.size() < count)
        heading += QStringLiteral(", showing cards 1 to %1").arg(shown.size());
    return Listed(heading, shown);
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
    for (int id = 0; id < DeckCount; ++id) {
        const DeckRules &rules = DeckTable[id];
        const Deck &deck = table.DeckOf(DeckId(id));
        const QString name = QLatin1String(rules.name);
        const QString left = QStringLiteral("%1 left in the %2.").arg(CardCount(Deck::Size - deck.drawn), name);
        QString description;
        switch (rules.beforeDraw) {
        case BeforeDraw::Nothing:
            description = left;
            break;
        case BeforeDraw::ShuffleAfterBlackJoker:
            description = left + (deck.blackJokerDrawn
                                      ? QStringLiteral(" The black joker is out: the next draw reshuffles the deck.")
                                      : QStringLiteral(" Once the black joker is out, the next draw reshuffles the deck."));
            break;
        case BeforeDraw::Shuffle:
            description = QStringLiteral("The %1 is shuffled before every draw: each draw takes from all %2 cards.")
                              .arg(name)
                              .arg(Deck::Size);
            break;
        }
        SetDescription(drawButtons[id], description);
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
