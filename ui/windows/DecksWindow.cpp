#include "ui/windows/DecksWindow.h"

#include "ui/platform/WindowPlacement.h"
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

// The window's frame beside the main window's frame on one side, as large as
// the screen has room for there, up to the window's own size.
QRect Beside(const QRect &main, const QRect &room, QSize size, int side)
{
    switch (side) {
    case 0:  // right
        size.setWidth(std::min(size.width(), room.right() - main.right() - Gap));
        return {QPoint(main.right() + Gap, main.top()), size};
    case 1:  // left
        size.setWidth(std::min(size.width(), main.left() - Gap - room.left()));
        return {QPoint(main.left() - Gap - size.width(), main.top()), size};
    case 2:  // below
        size.setHeight(std::min(size.height(), room.bottom() - main.bottom() - Gap));
        return {QPoint(main.left(), main.bottom() + Gap), size};
    default:  // above
        size.setHeight(std::min(size.height(), main.top() - Gap - room.top()));
        return {QPoint(main.left(), main.top() - Gap - size.height()), size};
    }
}

// Beside the main window, on the first side where it fits whole, else where
// the most of it fits without going below its smallest size; on top of the
// main window only when no side has room for that.
void PlaceBeside(QWidget *window, const QWidget *mainWindow)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect main = mainWindow->frameGeometry();
    // Decorated like the main window, whose frame is known by now.
    const QSize frame = main.size() - mainWindow->size();
    const QSize whole = window->size() + frame;
    const QSize smallest = window->minimumSizeHint() + frame;

    QRect best;
    for (int side = 0; side < 4; ++side) {
        QRect place = Beside(main, room, whole, side);
        place.setSize(place.size().boundedTo(room.size()));
        place.moveTopLeft(FittedPosition(place, room));
        if (place.width() < smallest.width() || place.height() < smallest.height())
            continue;
        if (place.size() == whole) {
            best = place;
            break;
        }
        if (place.width() * place.height() > best.width() * best.height())
            best = place;
    }
    if (best.isEmpty()) {
        best = QRect(QPoint(main.right() + Gap, main.top()), whole);
        best.moveTopLeft(FittedPosition(best, room));
    }
    window->resize(best.size() - frame);
    window->move(best.topLeft());
}

} // namespace

DecksWindow::DecksWindow(const DrawRecorder &recorder, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), ui(std::make_unique<Ui::DecksWindow>()), recorder(recorder)
{
    ui->setupUi(this);
    for (int line = 0; line < DrawRecorder::DeckCount; ++line)
        ui->lstDecks->addItem(QString());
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
        font.setBold(line == recorder.shownDeck);
        item->setFont(font);
    }

    // New lines go on top, so that the line the user is on stays where it
    // was; the one before them may have gained its evaluation since.
    const int count = int(recorder.log.size());
    while (ui->lstLog->count() < count)
        ui->lstLog->insertItem(0, QString());
    for (int row = 0; row < count; ++row) {
        const QString text = QString::fromStdString(recorder.log[count - 1 - row]);
        QListWidgetItem *item = ui->lstLog->item(row);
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
                         if (at.x() <= cardAreaEdge->geometry().right())
                             return;
                         QMenu menu(mainWindow);
                         menu.addAction(QStringLiteral("Decks and draws...\t")
                                            + DecksWindow::Key.toString(QKeySequence::NativeText),
                                        open);
                         menu.exec(mainWindow->mapToGlobal(at));
                     });
}
