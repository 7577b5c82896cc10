#include "ui/UpDown.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

enum class Action { UpperArrow, LowerArrow, UpKeyInField, DownKeyInField, UpKeyOnControl, DownKeyOnControl };

// A count field with its up-down control beside it, as on the main window.
struct CountField
{
    QWidget form;
    QLineEdit *field = new QLineEdit(&form);
    UpDown *arrows = new UpDown(&form);

    CountField()
    {
        field->setGeometry(76, 8, 24, 21);
        arrows->setGeometry(100, 8, 12, 21);
        arrows->SetAssociate(field);
        arrows->SetRange(1, 54);
    }

    void Do(Action action)
    {
        const QPoint upperHalf(arrows->width() / 2, arrows->height() / 4);
        const QPoint lowerHalf(arrows->width() / 2, arrows->height() * 3 / 4);
        switch (action) {
        case Action::UpperArrow:
            QTest::mouseClick(arrows, Qt::LeftButton, {}, upperHalf);
            break;
        case Action::LowerArrow:
            QTest::mouseClick(arrows, Qt::LeftButton, {}, lowerHalf);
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

} // namespace

Q_DECLARE_METATYPE(Action)

class UpDownTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("after");

        QTest::newRow("upper arrow steps up") << "1" << Action::UpperArrow << 1 << "2";
        QTest::newRow("lower arrow steps down") << "20" << Action::LowerArrow << 1 << "19";
        QTest::newRow("steps from the number typed") << "37" << Action::UpperArrow << 2 << "39";
        QTest::newRow("stops at 54") << "52" << Action::UpperArrow << 5 << "54";
        QTest::newRow("stops at 1") << "3" << Action::LowerArrow << 5 << "1";
        QTest::newRow("a number above the range comes back into it") << "60" << Action::UpperArrow << 1 << "54";
        QTest::newRow("a number below the range comes back into it") << "-3" << Action::LowerArrow << 1 << "1";
        QTest::newRow("text that is no number steps from the last position")
            << "abc" << Action::UpperArrow << 1 << "2";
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
        QCOMPARE(count.arrows->Position(), after.toInt());
    }

    void textStaysFree()
    {
        CountField count;
        count.field->setText(QString());
        QTest::keyClicks(count.field, "4x");
        QCOMPARE(count.field->text(), QStringLiteral("4x"));
    }

    void lastPositionSurvivesJunkText()
    {
        CountField count;
        count.field->setText("30");
        count.Do(Action::UpperArrow);
        count.field->setText("junk");
        count.Do(Action::LowerArrow);
        QCOMPARE(count.field->text(), QStringLiteral("30"));
    }

    void holdingAnArrowRepeatsUntilReleased()
    {
        CountField count;
        count.field->setText("1");
        const QPoint upperHalf(count.arrows->width() / 2, 2);
        QTest::mousePress(count.arrows, Qt::LeftButton, {}, upperHalf);
        QTRY_VERIFY(count.field->text().toInt() >= 4);
        QTest::mouseRelease(count.arrows, Qt::LeftButton, {}, upperHalf);
        const QString released = count.field->text();
        QTest::qWait(300);
        QCOMPARE(count.field->text(), released);
    }
};

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
