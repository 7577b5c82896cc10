#pragma once

#include <QAccessibleWidget>
#include <QList>

class QObject;
class QWidget;

// A main window as a window named by its caption, whose children are what
// it shows: hidden controls and card slots without a card are left out. Its
// announcer comes last.
class AccessibleWindow final : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window);

    // The window's children as assistive technology sees them, in order.
    static QList<QObject *> ShownChildren(const QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};
