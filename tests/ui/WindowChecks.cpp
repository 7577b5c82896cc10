/*
 * Helpers for UI tests: showing a widget and waiting until the application treats it as active,
 * listing shown top-level windows, and opening a widget's context menu to read its entries and
 * trigger one by text.
 */
#include "WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Returns false if the window is never exposed, or never becomes active within the wait.
bool ShowActive(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    // The platform may call the window active before the application does.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

QStringList VisibleTopLevels()
{
    QStringList shown;
    // Each entry is the class name, then the object name in quotes.
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << QStringLiteral("%1 \"%2\"")
                         .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName());
    return shown;
}

QStringList ContextMenu(QWidget *widget, const QString &choose)
{
    QStringList offered;
    QTimer menuOpen;
    menuOpen.setSingleShot(true);
    // Finds the open popup, records each action as text, tab and shortcut, triggers the one whose
    // text matches, and closes the menu. With no popup it does nothing and the list stays empty.
    QObject::connect(&menuOpen, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            offered << action->text() + '\t' + action->shortcut().toString();
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    // Started before the event is sent, so that the timeout can find the menu the event opens.
    menuOpen.start(0);
    const QPoint at = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &click);
    return offered;
}
