#pragma once

#include "Card.h"
#include "DeckRules.h"
#include "accessibility/Announcer.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <vector>

struct Outcome;
struct TableState;
class QPushButton;
class QScrollBar;
class QWidget;

// The main window as a screen reader follows it, from the commands' outcomes
// alone: announces what each command put on screen and what scrolling
// brought into view, keeps each draw button's description of its deck and
// the scroll bar's description of the cards it shows, and tells of card
// slots and a scroll bar that come and go.
class DrawerAccessibility final : public QObject
{
    Q_OBJECT

public:
    // `drawButtons` are the draw commands' buttons in DeckId order; the
    // scroll bar moves a view of `slotCount` cards over a longer hand.
    DrawerAccessibility(QWidget &window, std::array<QPushButton *, DeckCount> drawButtons, QScrollBar *scrollBar,
                        int slotCount);

    // A command's outcome, once the window has shown it and before any
    // message about it.
    void Follow(const Outcome &outcome);

private:
    QWidget &window;
    std::array<QPushButton *, DeckCount> drawButtons;
    QScrollBar *scrollBar;
    int slotCount;
    Announcer announcer;
    QTimer scrollAnnouncement;
    QList<QObject *> shownChildren;
    // The hand last announced, and the hand position in the first slot when
    // the user last heard where the view stood.
    std::vector<Card> heardHand;
    int heardFirst = 0;

    QStringList NamesInView(int first) const;
    QString HandShown(DeckId deck) const;
    QString ViewPosition() const;
    void FollowHand(const Outcome &outcome);
    void DescribeDecks(const TableState &table);
    void DescribeScrollPosition();
    void AnnounceScrolling();
    void NotifyShownChildren();
};
