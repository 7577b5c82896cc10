#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <cstdlib>

// Installs itself on the application and ends the process once the first
// window has been painted, so that the program's run time is its start-up to
// its first frame. The end waits in the queue, so the paint that has begun
// completes and reaches the screen first; it then skips the tear-down, which
// is no part of starting and would weigh more for a bigger program.
class QuitOnFirstPaint : public QObject
{
public:
    QuitOnFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    QGuiApplication::sync();
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }
};
