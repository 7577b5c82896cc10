/*
 * Implements the up-down control's stepping, keys, held-arrow repeat and painting. Each change of
 * the number goes through Step, which clamps Value() plus the steps into the range and writes it
 * to the associated field, whose textChanged then drives NotifyValueChanged. A left press sets
 * heldSteps, steps once and starts the repeat timer; RepeatStep keeps stepping while StillHeld
 * holds. StopRepeat, on release, hide, deactivation or a lost hold, stops the timer and repaints
 * both arrows raised.
 */
#include "platform/UpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The usual auto-repeat of a held arrow: a pause, then a quick pace.
constexpr std::chrono::milliseconds FirstRepeatDelay{400};
constexpr std::chrono::milliseconds RepeatInterval{50};

}  // namespace

UpDown::UpDown(QWidget *parent) : QWidget(parent), firstRepeatDelay(FirstRepeatDelay), repeatInterval(RepeatInterval)
{
    setFocusPolicy(Qt::StrongFocus);
    repeat.setObjectName(QStringLiteral("repeat"));
    connect(&repeat, &QTimer::timeout, this, &UpDown::RepeatStep);
}

void UpDown::SetRepeatPace(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval)
{
    firstRepeatDelay = firstDelay;
    repeatInterval = interval;
}

void UpDown::SetAssociate(QLineEdit *field)
{
    if (associate) {
        associate->removeEventFilter(this);
        // Drops the old field's textChanged connection, so that field no longer announces values
        // for this control.
        disconnect(associate, nullptr, this, nullptr);
    }
    associate = field;
    if (associate) {
        associate->installEventFilter(this);
        connect(associate, &QLineEdit::textChanged, this, &UpDown::NotifyValueChanged);
    }
}

void UpDown::SetRange(int lowest, int highest)
{
    minimum = lowest;
    maximum = highest;
    // The stored position stays inside the new range; std::clamp needs lowest no greater than
    // highest.
    position = std::clamp(position, minimum, maximum);
}

int UpDown::Value() const
{
    bool isNumber = false;
    const int typed = associate ? associate->text().toInt(&isNumber) : 0;
    // With the range 0..100, a field holding "250" gives 100, while an empty field or "abc" gives
    // the position.
    return isNumber ? std::clamp(typed, minimum, maximum) : position;
}

void UpDown::Step(int steps)
{
    // From 99 in 0..100, Step(5) gives 100; a changed text also fires NotifyValueChanged through
    // textChanged.
    position = std::clamp(Value() + steps, minimum, maximum);
    if (associate)
        associate->setText(QString::number(position));
}

// Stepped or typed, a screen reader hears the new count.
void UpDown::NotifyValueChanged()
{
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

bool UpDown::StepForKey(int key)
{
    if (key == Qt::Key_Up)
        Step(1);
    else if (key == Qt::Key_Down)
        Step(-1);
    else
        return false;
    return true;
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier)
        return StepForKey(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    // Modified keys and keys other than Up and Down go to the base handler.
    if (event->modifiers() != Qt::NoModifier || !StepForKey(event->key()))
        QWidget::keyPressEvent(event);
}

QRect UpDown::UpperHalf() const
{
    return QRect(0, 0, width(), height() / 2);
}

QRect UpDown::LowerHalf() const
{
    // The lower half takes the odd pixel: a height of 21 gives halves of 10 and 11 rows.
    const int top = height() / 2;
    return QRect(0, top, width(), height() - top);
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press on the middle row, y = 10 at height 21, counts as the lower arrow.
    heldSteps = UpperHalf().contains(event->position().toPoint()) ? 1 : -1;
    Step(heldSteps);
    // The first tick waits firstRepeatDelay; RepeatStep then sets the interval to repeatInterval.
    repeat.start(firstRepeatDelay);
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    StopRepeat();
}

void UpDown::hideEvent(QHideEvent *event)
{
    StopRepeat();
    QWidget::hideEvent(event);
}

void UpDown::changeEvent(QEvent *event)
{
    // Losing activation ends the hold just as a release would.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        StopRepeat();
    QWidget::changeEvent(event);
}

// The release may never reach the control: a message box that opens while
// the arrow is held takes the mouse, and the window may lose the focus.
bool UpDown::StillHeld() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    // A modal widget that is this control's own window does not end the hold.
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) && isVisible() && isActiveWindow()
        && (!modal || modal == window());
}

void UpDown::RepeatStep()
{
    if (!StillHeld()) {
        StopRepeat();
        return;
    }
    // Set on each tick, so after the first delay the timer fires every repeatInterval.
    repeat.setInterval(repeatInterval);
    Step(heldSteps);
}

void UpDown::StopRepeat()
{
    repeat.stop();
    // Repaints only when an arrow was shown sunken.
    if (heldSteps != 0) {
        heldSteps = 0;
        update();
    }
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const struct
    {
        QRect rect;
        int steps;
        QStyle::PrimitiveElement arrow;
    } halves[] = {{UpperHalf(), 1, QStyle::PE_IndicatorArrowUp}, {LowerHalf(), -1, QStyle::PE_IndicatorArrowDown}};
    for (const auto &half : halves) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = half.rect;
        // The held half draws sunken and the other raised; heldSteps 0 raises both.
        button.state |= heldSteps == half.steps ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        // The arrow is drawn 2 pixels inside its half's button panel.
        button.rect = half.rect.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(half.arrow, &button, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
