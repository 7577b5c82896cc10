#include "windows/OddsWindow.h"

#include "accessibility/SpeakCurrentRowOnFocus.h"
#include "platform/IntegerFromText.h"
#include "platform/WindowPlacement.h"
#include "ui_OddsWindow.h"

#include "PackOdds.h"
#include "TableText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>

#include <array>

namespace {

// A table this long in coming is said to be counted, rather than the window
// seeming to ignore the count.
constexpr int CountingNoticeMilliseconds = 300;

// The program's own table for the same cards: counted exactly, or estimated
// where that would take too long.
std::optional<OddsTable> CountTable(const OddsQuestion &question, const std::atomic<bool> &cancelled)
{
    OddsLimits limits;
    limits.cancelled = &cancelled;
    return PackOdds(question.from, question.cards, limits);
}

// The table's height with its column titles and `rows` rows.
int HeightFor(const QTableView *table, int rows)
{
    return 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height()
        + rows * table->verticalHeader()->defaultSectionSize();
}

}  // namespace

OddsWindow::OddsWindow(const TableState &decks, const QString &count, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), ui(std::make_unique<Ui::OddsWindow>()), cells(new OddsTableModel(this)),
      decks(decks), count(count), counter(CountTable, [this](const OddsQuestion &question, const OddsTable &table) {
          // Shown on the window's own thread, if it still asks for it then.
          QMetaObject::invokeMethod(
              this, [this, question, table] { ShowTable(question, table); }, Qt::QueuedConnection);
      })
{
    ui->setupUi(this);
    // Radio buttons rather than a list that drops down: a screen reader
    // hears which deck each arrow key chooses.
    const std::array<QRadioButton *, DeckCount> choices{ui->rbMain, ui->rbPlayers, ui->rbMarshal, ui->rbArcane};
    for (int deck = 0; deck < DeckCount; ++deck) {
        choices[std::size_t(deck)]->setText(QString::fromStdString(DeckTitle(DeckId(deck))));
        deckChoice.addButton(choices[std::size_t(deck)], deck);
        choices[std::size_t(deck)]->installEventFilter(this);
    }
    ui->tblOdds->setModel(cells);
    SpeakCurrentRowOnFocus(ui->tblOdds);
    QHeaderView *header = ui->tblOdds->horizontalHeader();
    header->setHighlightSections(false);
    // The figures as wide as they need, the categories taking the rest.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Two lines for the heading, which most need at most: the table does not
    // jump up and down as the count changes.
    ui->stHeading->setMinimumHeight(2 * ui->stHeading->fontMetrics().lineSpacing());
    // Tall enough for every row, then as large as the screen has room for
    // beside the main window; at the least the column titles and a row.
    resize(width(), sizeHint().height() - ui->tblOdds->sizeHint().height() + HeightFor(ui->tblOdds, cells->rowCount()));
    ui->tblOdds->setMinimumHeight(HeightFor(ui->tblOdds, 1));
    counting.setSingleShot(true);
    counting.setInterval(CountingNoticeMilliseconds);
    connect(&counting, &QTimer::timeout, this, &OddsWindow::ShowCounting);

    connect(&deckChoice, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Update();
    });
    connect(ui->pbClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    ChooseDeckOnScreen();
}

OddsWindow::~OddsWindow() = default;

OddsWindow *OddsWindow::Open(QWidget *mainWindow, const TableState &decks, const QString &count)
{
    auto *window = mainWindow->findChild<OddsWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new OddsWindow(decks, count, mainWindow);
        PlaceBesideMainWindow(window, mainWindow);
    } else if (window->isHidden()) {
        window->decks = decks;
        window->count = count;
        window->ChooseDeckOnScreen();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void OddsWindow::ChooseDeckOnScreen()
{
    QAbstractButton *onScreen = deckChoice.button(static_cast<int>(decks.onScreen.value_or(DeckId::Arcane)));
    // The window opens on the deck chosen, where the arrow keys choose another.
    onScreen->setFocus();
    if (onScreen->isChecked())
        Update();
    else
        onScreen->setChecked(true);
}

void OddsWindow::FollowCount(const QString &text)
{
    count = text;
    Update();
}

void OddsWindow::FollowDecks(const TableState &state)
{
    decks = state;
    Update();
}

// Qt moves between radio buttons in a row with Left and Right only; Up and
// Down, which a reader of a list of choices presses as well, choose the deck
// before or after.
bool OddsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || deckChoice.id(qobject_cast<QAbstractButton *>(watched)) < 0)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return QWidget::eventFilter(watched, event);
    const int next = deckChoice.checkedId() + (key == Qt::Key_Down ? 1 : -1);
    if (QAbstractButton *choice = deckChoice.button(next)) {
        choice->setFocus(Qt::TabFocusReason);
        choice->click();
    }
    return true;
}

void OddsWindow::showEvent(QShowEvent *event)
{
    Update();
    QWidget::showEvent(event);
}

// A closed window counts nothing; it catches up when it shows again.
void OddsWindow::hideEvent(QHideEvent *event)
{
    counter.Drop();
    counting.stop();
    QWidget::hideEvent(event);
}

void OddsWindow::Update()
{
    if (isHidden())
        return;
    const DeckId deck = DeckId(deckChoice.checkedId());
    wanted = NextDrawOdds::Of(deck, decks.Of(deck), CountFromText(count));
    if (!wanted.question || wanted.question == tabled) {
        // No table, or the one on show under other words: after a draw
        // from another deck, say.
        counter.Drop();
        counting.stop();
        if (!wanted.question)
            Untable();
        ShowWanted();
        return;
    }
    counter.Ask(*wanted.question);
    if (!counting.isActive())
        counting.start();
    // A table on show stays until the new one comes, soon; with none, the
    // heading comes at once.
    if (!tabled)
        ShowWanted();
}

void OddsWindow::ShowTable(const OddsQuestion &question, const OddsTable &table)
{
    if (question != wanted.question)
        return;
    counting.stop();
    tabled = question;
    cells->SetRows(TableTextRows(table));
    ui->stMethod->setText(QString::fromStdString(TableMethod(table)));
    ShowWanted();
}

void OddsWindow::ShowCounting()
{
    Untable();
    ui->stMethod->setText(QStringLiteral("Counting..."));
    ShowWanted();
}

void OddsWindow::Untable()
{
    tabled.reset();
    ui->stMethod->clear();
}

void OddsWindow::ShowWanted()
{
    const QString heading = QString::fromStdString(wanted.heading);
    ui->stHeading->setText(heading);
    setAccessibleDescription(heading);
    ui->stMethod->setVisible(!ui->stMethod->text().isEmpty());
    ui->tblOdds->setVisible(tabled.has_value());
}
