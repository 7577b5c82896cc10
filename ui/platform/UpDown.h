#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLineEdit;

// An up-down control: two arrow buttons, one above the other, that step the
// number in an associated text field by one within a range, stopping at its
// ends. The field stays free text: a step starts from the number the field
// holds when it holds one, else from the control's own position. The Up and
// Down keys step it too, in the field as on the control.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    void SetAssociate(QLineEdit *field);
    void SetRange(int lowest, int highest);
    int Position() const { return position; }
    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }

    // The number a step starts from: the field's, within the range, when it
    // holds one, else the position.
    int Value() const;

    // Moves the position by `steps`, within the range, and writes it to the field.
    void Step(int steps);

    // A held arrow steps once, then again after `firstDelay` and every
    // `interval` after that, on the child timer "repeat". The usual pace
    // unless set; tests make it quicker.
    void SetRepeatPace(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *associate = nullptr;
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int heldSteps = 0;  // +1 while the upper arrow is held down, -1 the lower
    std::chrono::milliseconds firstRepeatDelay;
    std::chrono::milliseconds repeatInterval;
    QTimer repeat{this};

    QRect UpperHalf() const;
    QRect LowerHalf() const;
    bool StepForKey(int key);
    void NotifyValueChanged();
    bool StillHeld() const;
    void RepeatStep();
    void StopRepeat();
};
