/*
 * Exposes an Announcer to assistive technology as a notification with no children, whose name is
 * the announcer's current text. Its parent is looked up from the announcer's QObject parent, and
 * it reports itself invisible while that text is empty.
 */
#include "accessibility/AccessibleAnnouncer.h"

#include "accessibility/Announcer.h"

AccessibleAnnouncer::AccessibleAnnouncer(Announcer *announcer) : QAccessibleObject(announcer)
{
}

QAccessibleInterface *AccessibleAnnouncer::parent() const
{
    return QAccessible::queryAccessibleInterface(object()->parent());
}

int AccessibleAnnouncer::childCount() const
{
    return 0;
}

QAccessibleInterface *AccessibleAnnouncer::child(int) const
{
    return nullptr;
}

int AccessibleAnnouncer::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString AccessibleAnnouncer::text(QAccessible::Text type) const
{
    return type == QAccessible::Name ? static_cast<Announcer *>(object())->Text() : QString();
}

QAccessible::Role AccessibleAnnouncer::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AccessibleAnnouncer::state() const
{
    QAccessible::State state;
    // Before the first announcement the text is empty, which keeps the notification hidden.
    state.invisible = static_cast<Announcer *>(object())->Text().isEmpty();
    state.readOnly = true;
    return state;
}
