#pragma once

#include "windows/OddsTableModel.h"

#include "LatestCount.h"
#include "NextDrawOdds.h"
#include "TableState.h"

#include <QButtonGroup>
#include <QTimer>
#include <QWidget>

#include <memory>

class QString;

namespace Ui {
class OddsWindow;
}

// A modeless window beside the main one: the chance of each best hand for
// the next draw of a chosen deck, of as many cards as the count field holds.
// It follows the count as it is typed or stepped and the decks after every
// command. Tables are counted on a thread of their own, so that the main
// window never waits for one. It keeps nothing; closing it only hides it.
class OddsWindow final : public QWidget
{
    Q_OBJECT

public:
    OddsWindow(const TableState &decks, const QString &count, QWidget *mainWindow);
    ~OddsWindow() override;

    // Shows the window, made on first use beside the main window, and brings
    // it forward. Opened anew, it chooses the deck on screen, or the Arcane
    // deck before any draw.
    static OddsWindow *Open(QWidget *mainWindow, const TableState &decks, const QString &count);

    // The count field's text, as it changes.
    void FollowCount(const QString &text);
    // How the decks stand after a command.
    void FollowDecks(const TableState &decks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::OddsWindow> ui;
    OddsTableModel *cells;    // the window's child
    QButtonGroup deckChoice;  // the four decks, by DeckId
    TableState decks;
    QString count;
    NextDrawOdds wanted;                 // what the window is to say now
    std::optional<OddsQuestion> tabled;  // whose table the window shows
    QTimer counting;                     // says so when a table is long in coming
    LatestCount counter;                 // last: its thread ends before the rest goes

    void ChooseDeckOnScreen();
    // Says what the count and the deck now call for, asking for the table
    // when there is one and it is not already shown.
    void Update();
    void ShowTable(const OddsQuestion &question, const OddsTable &table);
    // The heading wanted, said to be counted: the table on show is not its own.
    void ShowCounting();
    // No table on show any more.
    void Untable();
    // The heading wanted, over the table on show and how it was counted,
    // or over the notice that it is being counted.
    void ShowWanted();
};
