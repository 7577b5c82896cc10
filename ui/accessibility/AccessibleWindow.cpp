/*
 * Presents a main window to assistive technology with only its visible direct child widgets,
 * followed by its direct Announcer children. Every call rebuilds that list from the widget tree,
 * so counts and indexes follow whatever is shown at the moment of asking.
 */
#include "accessibility/AccessibleWindow.h"

#include "accessibility/Announcer.h"
#include "pictures/CardImage.h"

#include <QWidget>

namespace {

bool Shown(const QWidget *child)
{
    // Separate windows and hidden widgets are not children the user sees here.
    if (child->isWindow() || child->isHidden())
        return false;
    // An empty card slot shows nothing to the eye either.
    return !qobject_cast<const CardImage *>(child) || !child->accessibleName().isEmpty();
}

}  // namespace

AccessibleWindow::AccessibleWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QList<QObject *> AccessibleWindow::ShownChildren(const QWidget *window)
{
    QList<QObject *> shown;
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (Shown(child))
            shown << child;
    for (Announcer *announcer : window->findChildren<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        shown << announcer;
    return shown;
}

int AccessibleWindow::childCount() const
{
    return ShownChildren(widget()).size();
}

QAccessibleInterface *AccessibleWindow::child(int index) const
{
    const QList<QObject *> shown = ShownChildren(widget());
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child is reported as not found instead of being looked up.
    return child ? ShownChildren(widget()).indexOf(child->object()) : -1;
}
