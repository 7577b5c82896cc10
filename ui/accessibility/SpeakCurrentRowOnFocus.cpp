#include "accessibility/SpeakCurrentRowOnFocus.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QTimer>

namespace {

class CurrentRowFocus final : public QObject
{
public:
    explicit CurrentRowFocus(QListWidget *list) : QObject(list), list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The row's focus follows the list's own, which Qt tells of once the
        // focus has moved.
        if (watched == list && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { TellOfCurrentRow(); });
        return false;
    }

private:
    QListWidget *list;

    void TellOfCurrentRow() const
    {
        if (!list->hasFocus() || list->currentRow() < 0)
            return;
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(list->currentRow());
        QAccessible::updateAccessibility(&focus);
    }
};

}  // namespace

void SpeakCurrentRowOnFocus(QListWidget *list)
{
    new CurrentRowFocus(list);
}
