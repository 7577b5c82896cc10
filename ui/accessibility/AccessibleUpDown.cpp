/*
 * Exposes an UpDown to assistive technology as a spin box whose value, text and range come from
 * the control's Value, Minimum and Maximum. A value written in is clamped to that range and
 * applied as a relative step.
 */
#include "accessibility/AccessibleUpDown.h"

#include "platform/UpDown.h"

#include <algorithm>

AccessibleUpDown::AccessibleUpDown(UpDown *control) : QAccessibleWidget(control, QAccessible::SpinBox)
{
}

UpDown *AccessibleUpDown::Control() const
{
    return static_cast<UpDown *>(widget());
}

void *AccessibleUpDown::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleUpDown::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return QString::number(Control()->Value());
    return QAccessibleWidget::text(type);
}

QVariant AccessibleUpDown::currentValue() const
{
    return Control()->Value();
}

void AccessibleUpDown::setCurrentValue(const QVariant &value)
{
    UpDown *control = Control();
    const int wanted = std::clamp(value.toInt(), control->Minimum(), control->Maximum());
    // Stepping by the difference lands on the target: wanting 7 with the value at 4 steps by 3.
    control->Step(wanted - control->Value());
}

QVariant AccessibleUpDown::maximumValue() const
{
    return Control()->Maximum();
}

QVariant AccessibleUpDown::minimumValue() const
{
    return Control()->Minimum();
}

QVariant AccessibleUpDown::minimumStepSize() const
{
    return 1;
}
