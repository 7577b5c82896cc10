#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The title bar and borders that the forms' designed outer sizes allow for
// (397 x 294 around 389 x 267, 408 x 275 around 400 x 248), taken until the
// window manager has framed the window.
constexpr QSize DesignedDecorations(8, 27);

// Between a window and the one it opens beside.
constexpr int Gap = 8;

enum class Side { Right, Left, Below, Above };

// A frame of `size` beside `main` on one side, cut down to the room there.
QRect Beside(const QRect &main, const QRect &room, QSize size, Side side)
{
    switch (side) {
    case Side::Right:
        size.setWidth(std::min(size.width(), room.right() - main.right() - Gap));
        return {QPoint(main.right() + Gap, main.top()), size};
    case Side::Left:
        size.setWidth(std::min(size.width(), main.left() - Gap - room.left()));
        return {QPoint(main.left() - Gap - size.width(), main.top()), size};
    case Side::Below:
        size.setHeight(std::min(size.height(), room.bottom() - main.bottom() - Gap));
        return {QPoint(main.left(), main.bottom() + Gap), size};
    case Side::Above:
        break;
    }
    size.setHeight(std::min(size.height(), main.top() - Gap - room.top()));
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
    QRect best;
    for (const Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        QRect place = Beside(main, available, whole, side);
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
    if (best.isEmpty()) {
        best = QRect(QPoint(main.right() + Gap, main.top()), whole);
        best.moveTopLeft(FittedPosition(best, available));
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
