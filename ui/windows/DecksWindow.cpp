#include "windows/DecksWindow.h"

#include "DeckLine.h"
#include "DrawRecorder.h"
#include "accessibility/SpeakCurrentRowOnFocus.h"
#include "platform/WindowPlacement.h"
#include "ui_DecksWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>

DecksWindow::DecksWindow(const DrawRecorder &recorder, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), ui(std::make_unique<Ui::DecksWindow>()), recorder(recorder)
{
    ui->setupUi(this);
    for (int line = 0; line < DeckCount; ++line)
        ui->lstDecks->addItem(QString());
    ui->lstDecks->setCurrentRow(0);
    for (QListWidget *list : {ui->lstDecks, ui->lstLog})
        SpeakCurrentRowOnFocus(list);
    ui->lstDecks->installEventFilter(this);

    connect(ui->pbCopy, &QPushButton::clicked, this, &DecksWindow::pbCopyClick);
    connect(ui->pbClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    // The deck lines wrap into the width the list has: its width in the
    // window as designed, not its width before any layout, where each would
    // take many rows and the window would ask for the height of them all.
    layout()->activate();
    Refresh();
}

DecksWindow::~DecksWindow() = default;

DecksWindow *DecksWindow::Open(QWidget *mainWindow, DrawRecorder &recorder)
{
    auto *window = mainWindow->findChild<DecksWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new DecksWindow(recorder, mainWindow);
        // The window goes with the main window, after the recorder, and is
        // never called while it goes.
        recorder.changed = [shown = QPointer<DecksWindow>(window)] {
            if (shown)
                shown->Refresh();
        };
        PlaceBesideMainWindow(window, mainWindow);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DecksWindow::Refresh()
{
    for (int line = 0; line < DeckCount; ++line) {
        QListWidgetItem *item = ui->lstDecks->item(line);
        item->setText(QString::fromStdString(DeckLine(DeckId(line), recorder.state)));
        QFont font = item->font();
        font.setBold(DeckId(line) == recorder.state.onScreen);
        item->setFont(font);
    }
    FitDeckLines();

    // New lines go on top, and the newest draw becomes the current line,
    // the one a screen reader speaks when the user comes to the list; while
    // the user is in the list, the line they are on stays. The line before
    // the new ones may have gained its evaluation since.
    const int count = int(recorder.log.size());
    const bool drawsAdded = ui->lstLog->count() < count;
    while (ui->lstLog->count() < count)
        ui->lstLog->insertItem(0, QString());
    if (drawsAdded && !ui->lstLog->hasFocus())
        ui->lstLog->setCurrentRow(0);
    for (int row = 0; row < count; ++row) {
        const QString text = QString::fromStdString(recorder.log[count - 1 - row]);
        QListWidgetItem *item = ui->lstLog->item(row);
        if (item->text() != text)
            item->setText(text);
    }
}

bool DecksWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A narrower list wraps its lines anew, into more rows.
    if (watched == ui->lstDecks && event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width() != ui->lstDecks->width())
        FitDeckLines();
    return QWidget::eventFilter(watched, event);
}

void DecksWindow::FitDeckLines()
{
    ui->lstDecks->doItemsLayout();
    int height = 2 * ui->lstDecks->frameWidth();
    for (int line = 0; line < DeckCount; ++line)
        height += ui->lstDecks->visualItemRect(ui->lstDecks->item(line)).height();
    ui->lstDecks->setFixedHeight(height);
}

void DecksWindow::pbCopyClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(recorder.LogText()));
}
