/*
 * A tool window listing the recorder's decks and its draw log, opened by a shortcut or from a
 * context menu to the right of the card area. Open reuses the one DecksWindow that is a direct
 * child of the main window, or creates it, sets recorder.changed to refresh it and places it
 * beside the main window. Refresh rereads every deck line and the whole log, newest first. The
 * window reads through a reference to the recorder, which must be alive whenever Refresh runs.
 */
#include "DecksWindow.h"

#include "model/DrawRecorder.h"
#include "ui_DecksWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

const QKeySequence DecksWindow::Key(Qt::CTRL | Qt::Key_L);

namespace {

constexpr int Gap = 8;

// Right of the main window when the screen has room, else left of it.
void PlaceBeside(QWidget *window, const QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    // With the main frame's right edge at 900 and a 400-pixel window, the window goes at x 908; if
    // that would pass the screen's right edge, it goes to main.left - 8 - 400 instead.
    QPoint at(main.right() + Gap, main.top());
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.x() + window->width() > room.right())
            at.setX(main.left() - Gap - window->width());
        // The max keeps the lower bound at or below the upper one when the window is wider or
        // taller than the screen, which std::clamp requires.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - window->width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - window->height())));
    }
    window->move(at);
}

} // namespace

DecksWindow::DecksWindow(const DrawRecorder &recorder, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), ui(std::make_unique<Ui::DecksWindow>()), recorder(recorder)
{
    ui->setupUi(this);
    for (int line = 0; line < DrawRecorder::DeckCount; ++line)
        ui->lstDecks->addItem(QString());
    // Exactly DeckCount rows plus the top and bottom frame, so every deck shows without a scroll
    // bar.
    const int frame = 2 * ui->lstDecks->frameWidth();
    ui->lstDecks->setFixedHeight(DrawRecorder::DeckCount * ui->lstDecks->sizeHintForRow(0) + frame);

    connect(ui->pbCopy, &QPushButton::clicked, this, &DecksWindow::pbCopyClick);
    connect(ui->pbClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    Refresh();
}

DecksWindow::~DecksWindow() = default;

DecksWindow *DecksWindow::Open(QWidget *mainWindow, DrawRecorder &recorder)
{
    // Direct children only, so each main window has at most one of these windows.
    auto *window = mainWindow->findChild<DecksWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new DecksWindow(recorder, mainWindow);
        // The window goes with the main window, after the recorder, and is
        // never called while it goes.
        recorder.changed = [shown = QPointer<DecksWindow>(window)] {
            if (shown)
                shown->Refresh();
        };
        PlaceBeside(window, mainWindow);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DecksWindow::Refresh()
{
    for (int line = 0; line < DrawRecorder::DeckCount; ++line) {
        QListWidgetItem *item = ui->lstDecks->item(line);
        item->setText(QString::fromStdString(recorder.DeckLine(line)));
        QFont font = item->font();
        // Bold marks the deck the recorder has as shownDeck; every other line is set back to
        // normal weight.
        font.setBold(line == recorder.shownDeck);
        item->setFont(font);
    }

    // New lines go on top, so that the line the user is on stays where it
    // was; the one before them may have gained its evaluation since.
    const int count = int(recorder.log.size());
    // A list of 3 rows with a log grown to 5 gets 2 blank rows at the top; row 0 then takes
    // log[4], and the older rows keep their places.
    while (ui->lstLog->count() < count)
        ui->lstLog->insertItem(0, QString());
    for (int row = 0; row < count; ++row) {
        const QString text = QString::fromStdString(recorder.log[count - 1 - row]);
        QListWidgetItem *item = ui->lstLog->item(row);
        // Only changed lines are set, so unchanged rows are left as they are.
        if (item->text() != text)
            item->setText(text);
    }
}

void DecksWindow::pbCopyClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(recorder.LogText()));
}

void OfferDecksWindow(QWidget *mainWindow, const QWidget *cardAreaEdge, DrawRecorder &recorder)
{
    const auto open = [mainWindow, &recorder] { DecksWindow::Open(mainWindow, recorder); };
    QObject::connect(new QShortcut(DecksWindow::Key, mainWindow), &QShortcut::activated, mainWindow, open);

    mainWindow->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(mainWindow, &QWidget::customContextMenuRequested, mainWindow,
                     [mainWindow, cardAreaEdge, open](const QPoint &at) {
                         // Clicks on the card area, up to its right edge, open no menu.
                         if (at.x() <= cardAreaEdge->geometry().right())
                             return;
                         QMenu menu(mainWindow);
                         menu.addAction(QStringLiteral("Decks and draws...\t")
                                            + DecksWindow::Key.toString(QKeySequence::NativeText),
                                        open);
                         // Runs the menu modally; the chosen action calls open before exec
                         // returns.
                         menu.exec(mainWindow->mapToGlobal(at));
                     });
}
