#pragma once

#include "ui/accessibility/Announcer.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>

class Deck;
class QPushButton;
class QScrollBar;
class TwndDrawer;

namespace Ui {
class TwndDrawer;
}

// The main window as a screen reader follows it: announces what each command
// put on screen, keeps each draw button's description of its deck and the
// scroll bar's description of the cards it shows, and tells of card slots
// and a scroll bar that come and go.
class DrawerAccessibility final : public QObject
{
    Q_OBJECT

public:
    // Connects to the window's commands after the window's own handlers, so
    // that it follows what they have done.
    DrawerAccessibility(TwndDrawer &window, const Ui::TwndDrawer &form);

    // A deck's hand has just been put on screen from its first card, before
    // any message about it.
    void HandShown(const Deck &deck);

private:
    enum class Reshuffle { WhenShort, AfterBlackJoker, BeforeEveryDraw };

    struct DrawCommand
    {
        QPushButton *button;
        const Deck *deck;
        QString deckName;
        Reshuffle reshuffle;
    };

    TwndDrawer &window;
    QScrollBar *scrollBar;
    std::array<DrawCommand, 4> drawCommands;
    Announcer announcer;
    QTimer scrollAnnouncement;
    QList<QObject *> shownChildren;

    QStringList ShownCardNames() const;
    void DescribeDecks();
    void DescribeScrollPosition();
    void AnnounceShownCards();
    void NotifyShownChildren();
};
