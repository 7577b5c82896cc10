/*
 * Checks the contrast helpers on known colour pairs, and then requires every enabled label, field
 * and button of the main window and the About dialog to reach ReadableContrast under a light
 * palette and under dark ones. A palette is set either before the windows are built or after the
 * main window is shown, so a scheme change while the program runs is covered too. cleanup puts
 * back a default palette after each row, so that no row's scheme carries into the next.
 */
#include "WindowChecks.h"
#include "platform/ReadableColour.h"
#include "windows/About.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

// A dark scheme as desktops ship it: light text on dark faces, and a light
// blue for links that reads on a field's dark background (4.9:1) but not
// quite on the dialog's face (4.0:1).
QPalette DarkPalette(const QColor &link)
{
    const QColor face(49, 54, 59);
    const QColor field(35, 38, 41);
    const QColor text(239, 240, 241);
    // Built from one button colour, so that every role gets some value; the loops then set the
    // roles the forms draw with.
    QPalette dark(face);
    for (const auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, face);
    for (const auto role : {QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, field);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::Link, link);
    return dark;
}

const QColor DesktopDarkLink(29, 153, 243);

// The colours a control draws its text in and on.
std::pair<QColor, QColor> TextOn(const QWidget &control)
{
    const QPalette &colours = control.palette();
    if (qobject_cast<const QLineEdit *>(&control))
        return {colours.color(QPalette::Text), colours.color(QPalette::Base)};
    if (qobject_cast<const QPushButton *>(&control))
        return {colours.color(QPalette::ButtonText), colours.color(QPalette::Button)};
    // Any other control, here a label, is taken as drawing in its foreground role over the window
    // face.
    return {colours.color(control.foregroundRole()), colours.color(QPalette::Window)};
}

// Every enabled label, field and button of the form. A disabled control
// (Help...) is meant to look out of use.
QList<const QWidget *> Captioned(const QWidget &form)
{
    QList<const QWidget *> controls;
    // findChildren searches at any depth, so controls inside group boxes and layouts are included.
    for (const QWidget *control : form.findChildren<QWidget *>())
        if (control->isEnabled()
            && (qobject_cast<const QLabel *>(control) || qobject_cast<const QLineEdit *>(control)
                || qobject_cast<const QPushButton *>(control)))
            controls << control;
    return controls;
}

}  // namespace

class ReadableColourTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QApplication::setPalette(QPalette());
        QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", ")));
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");

        // Ratios run from 1 for identical colours up to 21 for black against white, whichever
        // colour comes first.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("blue on a dark face") << QColor(Qt::blue) << QColor(49, 54, 59) << 1.42;
        QTest::newRow("light blue on a dark face") << DesktopDarkLink << QColor(49, 54, 59) << 4.01;
    }

    void contrastRatio()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, so a difference below 0.01 counts as
        // equal.
        QVERIFY2(std::abs(ContrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(one, other))));
    }

    void readableOn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");

        QTest::newRow("blue on the light face is kept") << QColor(Qt::blue) << QColor(0xef, 0xef, 0xef) << true;
        QTest::newRow("light text on the dark face is kept") << QColor(239, 240, 241) << QColor(49, 54, 59) << true;
        QTest::newRow("light blue on the dark face is lightened") << DesktopDarkLink << QColor(49, 54, 59) << false;
        QTest::newRow("blue on the dark face is lightened") << QColor(Qt::blue) << QColor(49, 54, 59) << false;
        QTest::newRow("pale yellow on white is darkened") << QColor(250, 240, 150) << QColor(Qt::white) << false;
        QTest::newRow("grey on mid grey goes to the better end")
            << QColor(128, 128, 128) << QColor(118, 118, 118) << false;
    }

    void readableOn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor readable = ReadableOn(text, background);
        // Every result has to read; one that was kept must be unchanged, and one that changed must
        // stay within 1 above the threshold, so it moved no further than needed.
        QVERIFY(ContrastRatio(readable, background) >= ReadableContrast);
        if (kept)
            QCOMPARE(readable, text);
        else  // only just far enough from the colour it was
            QVERIFY2(ContrastRatio(readable, background) < ReadableContrast + 1.0, qPrintable(readable.name()));
    }

    void everyTextOfBothFormsReads_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("whileRunning");

        QTest::newRow("the style's own light scheme") << QPalette() << false;
        QTest::newRow("a dark scheme") << DarkPalette(DesktopDarkLink) << false;
        QTest::newRow("a dark scheme that keeps the default blue for links") << DarkPalette(Qt::blue) << false;
        QTest::newRow("switching to a dark scheme while the program runs") << DarkPalette(DesktopDarkLink) << true;
    }

    void everyTextOfBothFormsReads()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, whileRunning);
        // The palette is set before the windows exist, or after the main window is shown, to cover
        // both ways a scheme can arrive.
        if (!whileRunning)
            QApplication::setPalette(palette);
        TwndDrawer window;
        TwndAbout about(&window);
        if (whileRunning) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QApplication::setPalette(palette);
            // Delivers the palette-change events to the widgets before their colours are read.
            QCoreApplication::processEvents();
        }
        for (const QWidget *form : {static_cast<const QWidget *>(&window), static_cast<const QWidget *>(&about)}) {
            for (const QWidget *control : Captioned(*form)) {
                const auto [text, background] = TextOn(*control);
                const double contrast = ContrastRatio(text, background);
                QVERIFY2(contrast >= ReadableContrast,
                         qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                        .arg(control->objectName(), text.name(), background.name())
                                        .arg(contrast, 0, 'f', 1)));
            }
        }
        // The addresses keep the look of links where the scheme's own link
        // colour reads.
        const QColor link = palette.color(QPalette::Link);
        // Only when the scheme's link colour itself reads on the window face must the About
        // dialog's Edit1 field keep it as its text colour.
        if (ContrastRatio(link, palette.color(QPalette::Window)) >= ReadableContrast)
            QCOMPARE(about.findChild<QLineEdit *>("Edit1")->palette().color(QPalette::Text), link);
    }
};

// QTEST_MAIN creates a QApplication, since both forms are widgets.
QTEST_MAIN(ReadableColourTest)
#include "ReadableColourTest.moc"
