#include "platform/SelectTextOnKeyFocus.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

class AcceleratorSelection final : public QObject
{
public:
    AcceleratorSelection(QLineEdit *field, QLabel *label) : QObject(label), field(field)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Before the label moves the focus, which selects nothing when the
        // field has it already; the field keeps a selection it is given.
        if (event->type() == QEvent::Shortcut)
            field->selectAll();
        return false;
    }

private:
    QLineEdit *field;
};

}  // namespace

void SelectTextOnKeyFocus(QLineEdit *field, QLabel *label)
{
    field->selectAll();
    new AcceleratorSelection(field, label);
}
