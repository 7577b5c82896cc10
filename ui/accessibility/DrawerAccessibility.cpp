#include "accessibility/DrawerAccessibility.h"

#include "Deck.h"
#include "Outcome.h"
#include "Table.h"
#include "accessibility/AccessibleWindow.h"
#include "pictures/CardImage.h"
#include "windows/MainWndDrawer.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>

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

// A jump names this many of the cards it brought into view; the rest are
// only counted, so that the position still comes soon.
constexpr int MostNamedAfterAJump = 3;

// "Queen of clubs", "Queen of clubs, King of clubs", or the first few and
// "and 9 more".
QString CameIntoView(const QStringList &names)
{
    if (names.size() <= MostNamedAfterAJump)
        return names.join(QStringLiteral(", "));
    return QStringLiteral("%1 and %2 more")
        .arg(names.mid(0, MostNamedAfterAJump).join(QStringLiteral(", ")))
        .arg(names.size() - MostNamedAfterAJump);
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void SetDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

}  // namespace

DrawerAccessibility::DrawerAccessibility(TwndDrawer &window, const Table &table,
                                         std::array<QPushButton *, DeckCount> drawButtons, QScrollBar *scrollBar)
    : window(window), table(table), drawButtons(drawButtons), scrollBar(scrollBar), announcer(&window),
      shownChildren(AccessibleWindow::ShownChildren(&window))
{
    // A scrolled view is announced once the window has shown it; a hand shown
    // anew, which moves the bar back to the top, speaks for itself instead.
    scrollAnnouncement.setSingleShot(true);
    scrollAnnouncement.setInterval(0);
    connect(&scrollAnnouncement, &QTimer::timeout, this, &DrawerAccessibility::AnnounceScrolling);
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
        if (outcome.handShown)
            FollowHand(outcome);
        break;
    case Command::Shuffle:
        announcer.Announce(QStringLiteral("The %1 was shuffled").arg(QLatin1String(RulesOf(*outcome.deck).name)));
        break;
    case Command::Sort:
        announcer.Announce(QStringLiteral("The %1 was sorted").arg(QLatin1String(RulesOf(*outcome.deck).name)));
        break;
    }
}

void DrawerAccessibility::FollowHand(const Outcome &outcome)
{
    scrollAnnouncement.stop();
    NotifyShownChildren();
    const bool known = outcome.command == Command::ShowHand && outcome.deck == heardDeck;
    if (!known)
        announcer.Announce(HandShown(*outcome.deck));
    else if (heardFirst != 0)
        // The user has heard this hand: only where the view went back to.
        announcer.Announce(QStringLiteral("Back to ") + ViewPosition());
    heardDeck = outcome.deck;
    heardFirst = 0;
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
            description = left
                + (deck.blackJokerDrawn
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

QString DrawerAccessibility::ViewPosition() const
{
    const int first = scrollBar->value() + 1;
    return QStringLiteral("cards %1 to %2 of %3")
        .arg(first)
        .arg(first + TwndDrawer::SlotCount - 1)
        .arg(scrollBar->maximum() + TwndDrawer::SlotCount);
}

void DrawerAccessibility::DescribeScrollPosition()
{
    SetDescription(scrollBar, ViewPosition());
}

void DrawerAccessibility::AnnounceScrolling()
{
    // What came into view first, then where the view stands: each key
    // press cuts the speech short, and the new card is what the user
    // stepped for. Going down the new cards are at the bottom, going up
    // at the top; a jump past a whole view brings all of them.
    const QStringList shown = ShownCardNames();
    const int moved = scrollBar->value() - heardFirst;
    QStringList came;
    if (std::abs(moved) >= shown.size())
        came = shown;
    else if (moved > 0)
        came = shown.mid(shown.size() - moved);
    else
        came = shown.mid(0, -moved);
    heardFirst = scrollBar->value();
    const QString position = Capitalised(ViewPosition());
    announcer.Announce(came.isEmpty() ? position : CameIntoView(came) + QStringLiteral(". ") + position);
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
