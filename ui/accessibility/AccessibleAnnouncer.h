#pragma once

#include <QAccessibleObject>

class Announcer;

// An announcer as a notification named by its last announcement, a child of
// the window it speaks for; hidden until it has something to say.
class AccessibleAnnouncer final : public QAccessibleObject
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer);

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};
