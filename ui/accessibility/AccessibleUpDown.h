#pragma once

#include <QAccessibleWidget>

class UpDown;

// The up-down control as a spin button whose value is the count it steps.
class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleUpDown(UpDown *control);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    // Writes the value, kept within the range, to the count field.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    UpDown *Control() const;
};
