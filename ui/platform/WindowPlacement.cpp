#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// The title bar and borders that the forms' designed outer sizes allow for
// (397 x 294 around 389 x 267, 408 x 275 around 400 x 248), taken until the
// window manager has framed the window.
constexpr QSize DesignedDecorations(8, 27);

// Between a window and the one it opens beside.
constexpr int Gap = 8;

enum class Side { Right, Left, Below, Above };

// `size` cut down to the room beside `main` on one side.
QSize CutToRoom(const QRect &main, const QRect &room, QSize size, Side side)
{
    switch (side) {
    case Side::Right:
        size.setWidth(std::min(size.width(), room.right() - main.right() - Gap));
        break;
    case Side::Left:
        size.setWidth(std::min(size.width(), main.left() - Gap - room.left()));
        break;
    case Side::Below:
        size.setHeight(std::min(size.height(), room.bottom() - main.bottom() - Gap));
        break;
    case Side::Above:
        size.setHeight(std::min(size.height(), main.top() - Gap - room.top()));
        break;
    }
    return size;
}

// A frame of `size` beside `main` on one side.
QRect Beside(const QRect &main, QSize size, Side side)
{
    switch (side) {
    case Side::Right:
        return {QPoint(main.right() + Gap, main.top()), size};
    case Side::Left:
        return {QPoint(main.left() - Gap - size.width(), main.top()), size};
    case Side::Below:
        return {QPoint(main.left(), main.bottom() + Gap), size};
    case Side::Above:
        break;
    }
    return {QPoint(main.left(), main.top() - Gap - size.height()), size};
}

int FittedStart(int start, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

// Once the window manager has framed the window, which moves it, fits it
// again should its frame be larger than the allowance.
class RefitWhenFramed : public QObject
{
public:
    explicit RefitWhenFramed(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const QRect frame = window->frameGeometry();
        if (event->type() == QEvent::Move && frame != window->geometry()) {
            window->removeEventFilter(this);
            deleteLater();
            const QPoint fitted = FittedPosition(frame, window->screen()->availableGeometry());
            if (fitted != frame.topLeft())
                window->move(fitted);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QPoint FittedPosition(const QRect &frame, const QRect &available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

QRect PlaceBeside(const QRect &main, QSize whole, QSize smallest, const QRect &available, const QList<QRect> &taken)
{
    constexpr Side Sides[] = {Side::Right, Side::Left, Side::Below, Side::Above};
    QRect best;
    for (const Side side : Sides) {
        QRect place = Beside(main, CutToRoom(main, available, whole, side), side);
        place.setSize(place.size().boundedTo(available.size()));
        place.moveTopLeft(FittedPosition(place, available));
        if (place.width() < smallest.width() || place.height() < smallest.height())
            continue;
        if (std::any_of(taken.begin(), taken.end(), [&place](const QRect &frame) { return frame.intersects(place); }))
            continue;
        if (place.size() == whole)
            return place;
        if (place.width() * place.height() > best.width() * best.height())
            best = place;
    }
    if (best.isEmpty() && !taken.isEmpty())
        return PlaceBeside(main, whole, smallest, available);
    if (!best.isEmpty())
        return best;
    // No side has room for its least: at its least where it covers the
    // least of the main window, whose controls should stay in view.
    int covered = std::numeric_limits<int>::max();
    for (const Side side : Sides) {
        const QSize size = CutToRoom(main, available, whole, side).expandedTo(smallest).boundedTo(available.size());
        QRect place = Beside(main, size, side);
        place.moveTopLeft(FittedPosition(place, available));
        const QRect overlap = place.intersected(main);
        if (overlap.width() * overlap.height() < covered) {
            covered = overlap.width() * overlap.height();
            best = place;
        }
    }
    return best;
}

void PlaceWindow(QWidget *window, QPoint designed)
{
    QSize outer = window->frameGeometry().size();
    if (outer == window->size())
        outer += DesignedDecorations;
    const QScreen *screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = window->screen();
    window->move(FittedPosition(QRect(designed, outer), screen->availableGeometry()));
    new RefitWhenFramed(window);
}

void PlaceBesideMainWindow(QWidget *window, const QWidget *mainWindow)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    QList<QRect> taken;
    for (const QWidget *other : mainWindow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != window && other->isWindow() && other->isVisible())
            taken << other->frameGeometry();
    const QRect main = mainWindow->frameGeometry();
    // Decorated like the main window, whose frame is known by now.
    const QSize frame = main.size() - mainWindow->size();
    const QRect place = PlaceBeside(main, window->size() + frame, window->minimumSizeHint() + frame,
                                    screen->availableGeometry(), taken);
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}
