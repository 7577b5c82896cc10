#include "accessibility/DrawerAccessibility.h"

#include "CardName.h"
#include "DeckLine.h"
#include "Outcome.h"
#include "accessibility/AccessibleWindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

// "3 cards from the main deck: Ace of clubs, Two of clubs, Three of clubs"
QString HeadingWithNames(const QString &heading, const QStringList &names)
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

DrawerAccessibility::DrawerAccessibility(QWidget &window, std::array<QPushButton *, DeckCount> drawButtons,
                                         QScrollBar *scrollBar, int slotCount)
    : window(window), drawButtons(drawButtons), scrollBar(scrollBar), slotCount(slotCount), announcer(&window),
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
}

void DrawerAccessibility::Follow(const Outcome &outcome)
{
    DescribeDecks(outcome.after);
    switch (outcome.command) {
    case Command::StartUp:
        break;
    case Command::Draw:
    case Command::ShowHand:
        if (outcome.hand)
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
    heardHand = *outcome.hand;
    if (!outcome.handWasOnScreen)
        announcer.Announce(HandShown(*outcome.deck));
    else if (heardFirst != 0)
        // The user has heard this hand: only where the view went back to.
        announcer.Announce(QStringLiteral("Back to ") + ViewPosition());
    heardFirst = 0;
}

QString DrawerAccessibility::HandShown(DeckId deck) const
{
    const int count = int(heardHand.size());
    QString heading =
        QStringLiteral("%1 from the %2")
            .arg(Capitalised(QString::fromStdString(CardCount(count))), QLatin1String(RulesOf(deck).name));
    const QStringList shown = NamesInView(0);
    if (shown.size() < count)
        heading += QStringLiteral(", showing cards 1 to %1").arg(shown.size());
    return HeadingWithNames(heading, shown);
}

QStringList DrawerAccessibility::NamesInView(int first) const
{
    QStringList names;
    const int end = std::min(int(heardHand.size()), first + slotCount);
    for (int position = first; position < end; ++position)
        names << QString::fromStdString(CardName(heardHand[static_cast<std::size_t>(position)]));
    return names;
}

void DrawerAccessibility::DescribeDecks(const TableState &table)
{
    for (int id = 0; id < DeckCount; ++id)
        SetDescription(drawButtons[static_cast<std::size_t>(id)], QString::fromStdString(DeckLine(DeckId(id), table)));
}

QString DrawerAccessibility::ViewPosition() const
{
    const int first = scrollBar->value() + 1;
    return QStringLiteral("cards %1 to %2 of %3")
        .arg(first)
        .arg(first + slotCount - 1)
        .arg(scrollBar->maximum() + slotCount);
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
    // at the top; a jump past a whole view brings all of them. Only a
    // shown bar, over a hand longer than the view, moves it.
    if (scrollBar->isHidden())
        return;
    const QStringList shown = NamesInView(scrollBar->value());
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
