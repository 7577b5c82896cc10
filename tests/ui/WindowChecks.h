#pragma once

#include <QStringList>

class QWidget;

// Shows the window and makes it the active one, as a user finds it; false
// when it does not become active.
[[nodiscard]] bool ShowActive(QWidget &window);

// The top-level windows on screen, by class and name: after each test of a
// window there should be none, or the next test finds one in its way.
QStringList VisibleTopLevels();

// Right-clicks the widget and gives what its context menu offered, each item
// as its text, a tab and its key, choosing the item `choose` if offered.
QStringList ContextMenu(QWidget *widget, const QString &choose = {});
