#include "accessibility/SpeakCurrentRowOnFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace {

class CurrentRowFocus final : public QObject
{
public:
    explicit CurrentRowFocus(QAbstractItemView *view) : QObject(view), view(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The row's focus follows the view's own, which Qt tells of once the
        // focus has moved.
        if (watched == view && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { TellOfCurrentRow(); });
        return false;
    }

private:
    QAbstractItemView *view;

    // The current cell, numbered as the view's children are: a table's
    // column titles come first.
    void TellOfCurrentRow() const
    {
        const QModelIndex current = view->currentIndex();
        if (!view->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(view);
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(cells->indexOfChild(cells->tableInterface()->cellAt(current.row(), current.column())));
        QAccessible::updateAccessibility(&focus);
    }
};

}  // namespace

void SpeakCurrentRowOnFocus(QAbstractItemView *view)
{
    new CurrentRowFocus(view);
}
