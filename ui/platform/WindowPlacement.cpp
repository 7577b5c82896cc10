#include "ui/platform/WindowPlacement.h"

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

int FittedStart(int start, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

// Once the window manager has framed the window, which moves it, fits it
// again should its frame be larger than the allowance.
class RefitWhenFramed : public QObject
{
public:
    explicit RefitWhenFramed(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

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

} // namespace

QPoint FittedPosition(const QRect &frame, const QRect &available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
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
