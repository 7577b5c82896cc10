#include "accessibility/AccessibleFactory.h"

#include "accessibility/AccessibleAnnouncer.h"
#include "accessibility/AccessibleLineEdit.h"
#include "accessibility/AccessibleUpDown.h"
#include "accessibility/AccessibleWindow.h"
#include "accessibility/Announcer.h"
#include "platform/UpDown.h"

#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>

namespace {

bool IsLine(const QFrame *frame)
{
    return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
}

QAccessibleInterface *CreateAccessible(const QString &className, QObject *object)
{
    // The windows and the card slots are known by their class names alone:
    // what they are is all this needs of them.
    if (className == QLatin1String("TwndDrawer"))
        return new AccessibleWindow(static_cast<QWidget *>(object));
    if (className == QLatin1String("CardImage"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // A top-level widget of its own is otherwise a mere filler.
    if (className == QLatin1String("DecksWindow") || className == QLatin1String("OddsWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("UpDown"))
        return new AccessibleUpDown(static_cast<UpDown *>(object));
    if (className == QLatin1String("Announcer"))
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    // A bevel drawn as a line separates; it frames nothing.
    if (className == QLatin1String("QFrame") && IsLine(static_cast<QFrame *>(object)))
        return new QAccessibleWidget(static_cast<QFrame *>(object), QAccessible::Separator);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(CreateAccessible);
}
