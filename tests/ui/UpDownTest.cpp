/*
 * Tests an up-down control tied to a text field. Each row of steps sets the field's text, repeats
 * one action, and checks that the field's text and the control's Position agree with the expected
 * value. CountField builds the form, the field and the control with range 1 to 54. It turns each
 * Action into a click on one half of the control, or into an Up or Down key sent to the field or
 * to the control. Other tests expect typed text to be left as typed, junk text to step from the
 * last position, and a held arrow to stop repeating however the hold ends.
 */
#include "WindowChecks.h"
#include "platform/MessageBox.h"
#include "platform/UpDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

// Ways of making one step: a click on each half of the control, or an Up or Down key sent to the
// field or to the control.
enum class Action { UpperArrow, LowerArrow, UpKeyInField, DownKeyInField, UpKeyOnControl, DownKeyOnControl };

// A count field with its up-down control beside it, as on the main window.
struct CountField
{
    QWidget form;
    QLineEdit *field = new QLineEdit(&form);
    UpDown *arrows = new UpDown(&form);

    // The control sits flush against the field's right edge (76 + 24 = 100), and the rows of steps
    // expect values to stay between 1 and 54.
    CountField()
    {
        field->setGeometry(76, 8, 24, 21);
        arrows->setGeometry(100, 8, 12, 21);
        arrows->SetAssociate(field);
        arrows->SetRange(1, 54);
    }

    // The middle of the upper or the lower arrow, in the control's coordinates.
    QPoint UpperHalf() const { return QRect(0, 0, arrows->width(), arrows->height() / 2).center(); }
    // For a height of 21, the upper rect is 12 by 10 with centre (5, 4), and the lower point is
    // (5, 14), which lies inside rows 10 to 20.
    QPoint LowerHalf() const { return UpperHalf() + QPoint(0, arrows->height() / 2); }

    void Do(Action action)
    {
        switch (action) {
        case Action::UpperArrow:
            QTest::mouseClick(arrows, Qt::LeftButton, {}, UpperHalf());
            break;
        case Action::LowerArrow:
            QTest::mouseClick(arrows, Qt::LeftButton, {}, LowerHalf());
            break;
        case Action::UpKeyInField:
            QTest::keyClick(field, Qt::Key_Up);
            break;
        case Action::DownKeyInField:
            QTest::keyClick(field, Qt::Key_Down);
            break;
        case Action::UpKeyOnControl:
            QTest::keyClick(arrows, Qt::Key_Up);
            break;
        case Action::DownKeyOnControl:
            QTest::keyClick(arrows, Qt::Key_Down);
            break;
        }
    }
};

// What ends the holding of an arrow.
enum class LetGo { Release, ReleaseElsewhere, MessageBox, OtherWindowActive, Hidden };

// The upper arrow, in the coordinates of the window, for the mouse as the
// system moves it, so that the application knows which buttons are down.
QPoint UpperArrow(const CountField &count)
{
    // The control is at (100, 8) in the form, so (5, 4) maps to (105, 12).
    return count.arrows->mapTo(&count.form, count.UpperHalf());
}

}  // namespace

// Required so that QTest::addColumn and QFETCH can carry these enum types.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(LetGo)

class UpDownTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and fails with the list of any window still shown, such as a
    // message box left open.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void steps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("after");

        QTest::newRow("upper arrow steps up") << "1" << Action::UpperArrow << 1 << "2";
        QTest::newRow("lower arrow steps down") << "20" << Action::LowerArrow << 1 << "19";
        // The control must start from the typed 37, not from its own last value: two steps up give
        // 39.
        QTest::newRow("steps from the number typed") << "37" << Action::UpperArrow << 2 << "39";
        QTest::newRow("stops at 54") << "52" << Action::UpperArrow << 5 << "54";
        QTest::newRow("stops at 1") << "3" << Action::LowerArrow << 5 << "1";
        QTest::newRow("a number above the range comes back into it") << "60" << Action::UpperArrow << 1 << "54";
        QTest::newRow("a number below the range comes back into it") << "-3" << Action::LowerArrow << 1 << "1";
        // "abc" is no number, so the step comes from the control's remembered position, and the
        // row expects 2.
        QTest::newRow("text that is no number steps from the last position") << "abc" << Action::UpperArrow << 1 << "2";
        QTest::newRow("Up key in the field") << "5" << Action::UpKeyInField << 1 << "6";
        QTest::newRow("Down key in the field") << "5" << Action::DownKeyInField << 2 << "3";
        QTest::newRow("Up key on the control") << "5" << Action::UpKeyOnControl << 1 << "6";
        QTest::newRow("Down key on the control stops at 1") << "2" << Action::DownKeyOnControl << 3 << "1";
    }

    void steps()
    {
        QFETCH(QString, before);
        QFETCH(Action, action);
        QFETCH(int, times);
        QFETCH(QString, after);
        CountField count;
        count.field->setText(before);
        for (int time = 0; time < times; ++time)
            count.Do(action);
        QCOMPARE(count.field->text(), after);
        // The control's own position must match the text, not only the field.
        QCOMPARE(count.arrows->Position(), after.toInt());
    }

    void textStaysFree()
    {
        CountField count;
        // Cleared first, so that the typed keys make up the whole text.
        count.field->setText(QString());
        // A 'x' after a digit must neither be rejected nor rewritten by the control.
        QTest::keyClicks(count.field, "4x");
        QCOMPARE(count.field->text(), QStringLiteral("4x"));
    }

    void lastPositionSurvivesJunkText()
    {
        CountField count;
        count.field->setText("30");
        count.Do(Action::UpperArrow);
        // After the step the control holds 31; "junk" gives no number, so the lower arrow steps
        // from 31 down to 30.
        count.field->setText("junk");
        count.Do(Action::LowerArrow);
        QCOMPARE(count.field->text(), QStringLiteral("30"));
    }

    void heldArrowRepeatsUntilLetGo_data()
    {
        QTest::addColumn<LetGo>("letGo");

        QTest::newRow("released over the arrow") << LetGo::Release;
        QTest::newRow("released beside the control") << LetGo::ReleaseElsewhere;
        QTest::newRow("a message box opens, released over it") << LetGo::MessageBox;
        QTest::newRow("another window becomes active") << LetGo::OtherWindowActive;
        QTest::newRow("the window is hidden") << LetGo::Hidden;
    }

    // Whatever ends the holding, the arrow steps no more: its repeat stops,
    // and the field keeps what is typed into it. The repeat runs at a test's
    // pace, a step each millisecond, so that a step that should not come
    // comes at once.
    void heldArrowRepeatsUntilLetGo()
    {
        QFETCH(LetGo, letGo);
        CountField count;
        count.arrows->SetRepeatPace(1ms, 1ms);
        // The test relies on the control owning a timer named "repeat"; whether it is active is
        // the test's sign of repeating.
        const auto *repeat = count.arrows->findChild<QTimer *>("repeat");
        count.field->setText("1");
        QVERIFY(ShowActive(count.form));
        QWindow *window = count.form.windowHandle();
        // Each textChanged counts as one step.
        QSignalSpy stepped(count.field, &QLineEdit::textChanged);
        // The press goes to the window rather than the widget, at the form coordinates of the
        // upper arrow.
        QTest::mousePress(window, Qt::LeftButton, {}, UpperArrow(count));
        // The press steps once, holding on a few times more: far from the top,
        // where a step that should not come would still show.
        while (stepped.count() < 3)
            QVERIFY(stepped.wait());

        // Declared outside the switch so that it stays shown until the function returns.
        QWidget other;
        // A failing QVERIFY inside the lambda only leaves the lambda, so its findings are carried
        // out in this string.
        QString whileLetGo;
        switch (letGo) {
        case LetGo::Release:
            QTest::mouseRelease(window, Qt::LeftButton, {}, UpperArrow(count));
            break;
        case LetGo::ReleaseElsewhere:
            QTest::mouseRelease(window, Qt::LeftButton, {}, count.field->geometry().center());
            break;
        case LetGo::MessageBox:
            // The zero timer fires once events are processed, and it expects the message box to be
            // the active modal widget by then.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                const QString atOpening = count.field->text();
                // The box must close whatever is found, or the test hangs.
                if (!QTest::qWaitFor([repeat] { return !repeat->isActive(); }))
                    whileLetGo = "went on repeating while the box was open";
                else if (count.field->text() != atOpening)
                    whileLetGo = "stepped while the box was open";
                // The button is still down from the press, so it is released over the box before
                // Ok closes it.
                QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, box->rect().center());
                box->button(QMessageBox::Ok)->click();
            });
            ShowMessageBox(&count.form, "Could not evaluate hand", "Evaluation result", QMessageBox::NoIcon);
            break;
        case LetGo::OtherWindowActive:
            QVERIFY(ShowActive(other));
            break;
        case LetGo::Hidden:
            count.form.hide();
            break;
        }
        // Reports what the lambda found while the box was open.
        QVERIFY2(whileLetGo.isEmpty(), qPrintable(whileLetGo));

        // If the repeat went on, its steps would overwrite this typed "7".
        count.field->setText(QString());
        QTest::keyClicks(count.field, "7");
        // Waits, since a timer stopped by a queued event may stop only after a pass of the event
        // loop.
        QTRY_VERIFY(!repeat->isActive());
        QCOMPARE(count.field->text(), QStringLiteral("7"));
        // Other window and hidden cases never release the button, so it is released here so that
        // no later test starts with it held.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(window, Qt::LeftButton, {}, UpperArrow(count));
    }
};

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
