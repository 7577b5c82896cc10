/*
 * Qt Test cases for the About box. They check its fixed look, whether captions fit, modal opening
 * from the drawer window's About button, which keys and actions close it, that Escape leaves it
 * open, its tab order, and where the focus starts. ClosedBy drives most cases: zero-delay timers
 * run inside the modal loop that exec() starts, so checks see the box while it is really open. A
 * final OK click always lets exec() return. cleanup fails any case that leaves a top-level window
 * visible.
 */
#include "CaptionFit.h"
#include "WindowChecks.h"
#include "windows/About.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Each way the rows of closes() try to dismiss the box; Q_DECLARE_METATYPE below lets a QTest data
// column carry it.
enum class Closing { ClickOK, EnterOnOK, EnterInMailField, EnterInLinkField, CloseBox };

QPushButton *OkButton(const TwndAbout &about)
{
    return about.findChild<QPushButton *>("pbOK");
}

// Opens the box modally, runs `whileOpen` inside its modal loop, and closes
// it with OK should it still be open once the loop has come round again.
// Gives whether `whileOpen` alone closed it.
bool ClosedBy(TwndAbout &about, const std::function<void()> &whileOpen)
{
    bool stillOpen = false;
    // This timer can only fire once exec() is spinning its event loop, so whileOpen acts on a box
    // that is already shown modally.
    QTimer::singleShot(0, &about, [&] {
        whileOpen();
        // Queued from inside the first timer, this one runs on a later pass of the loop, after a
        // close caused by whileOpen has taken effect; its OK click makes sure exec() returns and
        // the test cannot hang.
        QTimer::singleShot(0, &about, [&] {
            stillOpen = about.isVisible();
            if (stillOpen)
                OkButton(about)->click();
        });
    });
    // Blocks until the box closes, either through whileOpen or through the inner timer's OK click;
    // the lambdas capture locals by reference, which is sound only because exec() keeps this frame
    // alive.
    about.exec();
    return !stillOpen;
}

}  // namespace

Q_DECLARE_METATYPE(Closing)

class TwndAboutTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and names the windows still visible, so a box left open is
    // blamed on the case that opened it.
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    // Checks the fixed look: title, a close box but no minimise or maximise box, OK as the default
    // button, a 32x32 icon, and every line edit read-only.
    void form()
    {
        TwndAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(OkButton(about)->isDefault());
        const QPixmap icon = about.findChild<QLabel *>("Image1")->pixmap();
        QVERIFY(!icon.isNull());
        // The size is taken in device-independent pixels, so the 32x32 check holds whatever the
        // screen's pixel ratio.
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
        for (const QLineEdit *field : about.findChildren<QLineEdit *>())
            QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
    }

    void captionsFitTheirControls()
    {
        TwndAbout about;
        // Shown first, so each control is measured at the geometry it has on screen.
        about.show();
        for (const QWidget *control : about.findChildren<QWidget *>())
            QVERIFY2(CaptionFits(control), qPrintable(control->objectName()));
    }

    void aboutButtonOpensTheBoxModally()
    {
        TwndDrawer window;
        TwndAbout about(&window);
        // The drawer window's About button uses the global wndAbout; pointing it at the local box
        // lets the test see the opening.
        wndAbout = &about;
        bool shownModally = false;
        QWidget *focused = nullptr;
        // Runs inside the modal loop the button click starts: it records whether this box is the
        // active modal widget and what has the focus, then clicks OK so the loop ends.
        QTimer::singleShot(0, &about, [&] {
            shownModally = about.isVisible() && QApplication::activeModalWidget() == &about;
            focused = about.focusWidget();
            OkButton(about)->click();
        });
        // If the button opens the box with exec(), this call returns only after the timer's OK
        // click.
        window.findChild<QPushButton *>("pbAbout")->click();
        // Reset before `about` is destroyed, so the global never points at a dead box.
        wndAbout = nullptr;
        QVERIFY(shownModally);
        QCOMPARE(focused, OkButton(about));
        QVERIFY(!about.isVisible());
    }

    void closes_data()
    {
        QTest::addColumn<Closing>("closing");

        QTest::newRow("OK clicked") << Closing::ClickOK;
        QTest::newRow("Enter on OK") << Closing::EnterOnOK;
        QTest::newRow("Enter in the e-mail field") << Closing::EnterInMailField;
        // The address field gets the keypad Enter key, while the other rows use Return, so both
        // keys are covered.
        QTest::newRow("Enter in an address field") << Closing::EnterInLinkField;
        QTest::newRow("close box") << Closing::CloseBox;
    }

    void closes()
    {
        QFETCH(Closing, closing);
        TwndAbout about;
        const bool closed = ClosedBy(about, [&] {
            switch (closing) {
            case Closing::ClickOK:
                QTest::mouseClick(OkButton(about), Qt::LeftButton);
                break;
            case Closing::EnterOnOK:
                QTest::keyClick(OkButton(about), Qt::Key_Return);
                break;
            case Closing::EnterInMailField:
                QTest::keyClick(about.findChild<QLineEdit *>("efMail"), Qt::Key_Return);
                break;
            case Closing::EnterInLinkField:
                QTest::keyClick(about.findChild<QLineEdit *>("Edit2"), Qt::Key_Enter);
                break;
            case Closing::CloseBox:
                // close() sends the box the same close event that its title-bar close box sends.
                about.close();
                break;
            }
        });
        // Every row must close the box by itself; if it does not, ClosedBy's fallback OK click
        // still ends exec() before this check fails.
        QVERIFY(closed);
    }

    void escapeLeavesItOpen_data()
    {
        QTest::addColumn<QString>("focused");

        QTest::newRow("on OK") << "pbOK";
        QTest::newRow("in the e-mail field") << "efMail";
        QTest::newRow("in an address field") << "Edit3";
    }

    void escapeLeavesItOpen()
    {
        QFETCH(QString, focused);
        TwndAbout about;
        // Whatever has the focus, Escape must leave the box open; ClosedBy then ends it with OK.
        const bool closed =
            ClosedBy(about, [&] { QTest::keyClick(about.findChild<QWidget *>(focused), Qt::Key_Escape); });
        QVERIFY(!closed);
    }

    void tabOrder()
    {
        TwndAbout about;
        QStringList order;
        ClosedBy(about, [&] {
            // The focus is set inside the modal loop because it only lands in a visible, active
            // window.
            about.findChild<QLineEdit *>("efMail")->setFocus();
            order << about.focusWidget()->objectName();
            for (int press = 0; press < 5; ++press) {
                QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
                order << about.focusWidget()->objectName();
            }
        });
        // Five Tabs go through all four other controls and wrap back to efMail, which shows that
        // the cycle holds exactly these five controls.
        QCOMPARE(order, (QStringList{"efMail", "pbOK", "Edit1", "Edit2", "Edit3", "efMail"}));
    }

    void okHasTheFocusAtEachOpening()
    {
        TwndAbout about;
        // The first opening ends with the focus moved to Edit2.
        ClosedBy(about, [&] { about.findChild<QLineEdit *>("Edit2")->setFocus(); });
        QWidget *focused = nullptr;
        ClosedBy(about, [&] { focused = about.focusWidget(); });
        // The second opening must still start on OK, so the box has to put the focus back at each
        // opening, not only once at construction.
        QCOMPARE(focused, OkButton(about));
    }
};

QTEST_MAIN(TwndAboutTest)
#include "TwndAboutTest.moc"
