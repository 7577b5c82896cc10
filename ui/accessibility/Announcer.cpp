#include "accessibility/Announcer.h"

#include <QAccessible>

Announcer::Announcer(QObject *parent) : QObject(parent)
{
}

void Announcer::Announce(const QString &announcement)
{
    text = announcement;
    // The name first, so that whoever hears of the showing reads the new text.
    for (const QAccessible::Event change : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
}
