/*
 * Checks FitFonts on forms laid out in fixed pixels for a design font size. Each test places
 * controls, runs Fit, and checks the outcome. A control whose caption fits keeps the form's
 * inherited font. A label may instead widen into free room, stopping before a neighbouring
 * control, a space before the next label or a bevel's inner edge. Otherwise its font shrinks to
 * the largest size that fits, never below ReadablePixelSize.
 */
#include "CaptionFit.h"
#include "platform/FitFonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtMath>

namespace {

// The pixel size the forms are laid out for; a control whose text fits at this size keeps its
// font.
constexpr int DesignSize = 11;

// Rounded up, so that a box of this width holds the text on one line.
int TextWidth(const QString &text, int pixelSize)
{
    // TextShowMnemonic leaves the '&' out of the width, as it is drawn as an underline, and qCeil
    // rounds the fractional width up.
    return qCeil(QFontMetricsF(DesignFont(pixelSize)).size(Qt::TextShowMnemonic, text).width());
}

// Lines of three words each, all alike.
QString Lines(int count)
{
    // Count copies joined by blanks, so Lines(2) is six words that wrap into two lines in a label
    // one Lines(1) wide.
    return QStringList(count, QStringLiteral("mmmm mmmm mmmm")).join(' ');
}

// The height of `text` wrapped into `width`, as a label wraps it.
int WrappedHeight(const QString &text, int width, int pixelSize)
{
    return QFontMetrics(DesignFont(pixelSize)).boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text).height();
}

// A form laid out in fixed pixels for the design size, as the windows are.
struct Form
{
    QWidget widget;

    Form()
    {
        // Set on the form so that the children inherit it without a font of their own.
        widget.setFont(DesignFont(DesignSize));
        widget.resize(400, 200);
    }

    template <typename Control>
    Control *Add(const QString &text, const QRect &box)
    {
        auto *control = new Control(text, &widget);
        control->setGeometry(box);
        return control;
    }

    // Passes every descendant widget, a bevel frame included.
    void Fit() { FitFonts(widget.findChildren<QWidget *>()); }
};

bool KeepsTheFormsFont(const QWidget *control)
{
    // WA_SetFont marks a font set on the control itself, so its absence means FitFonts left the
    // control alone.
    return !control->testAttribute(Qt::WA_SetFont) && control->font().pixelSize() == DesignSize;
}

// Fitted alone: at a smaller size than the form's, but not below the
// readable one, and the largest at which the text fits the control's width.
void CheckShrunkAlone(const QWidget *control, const QString &text, int room)
{
    const int size = control->font().pixelSize();
    QVERIFY2(size < DesignSize && size >= ReadablePixelSize, qPrintable(QString::number(size)));
    QVERIFY(CaptionFits(control));
    // Largest-that-fits: either the floor was reached, or one pixel more would overflow the room.
    QVERIFY(size == ReadablePixelSize || TextWidth(text, size + 1) > room);
}

}  // namespace

class FitFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void designSizeWhereTheTextFits()
    {
        Form form;
        const QString caption = QStringLiteral("&Cards to draw");
        // One pixel wider than its text, so it fits at the design size and its box must not
        // change.
        auto *label = form.Add<QLabel>(caption, QRect(8, 8, TextWidth(caption, DesignSize) + 1, 13));
        auto *button = form.Add<QPushButton>(QStringLiteral("&Evaluate hand"), QRect(8, 32, 160, 25));
        auto *field = form.Add<QLineEdit>(QStringLiteral("54"), QRect(200, 8, 40, 21));
        label->setBuddy(field);
        const QRect labelBox = label->geometry();
        form.Fit();
        for (const QWidget *control : std::initializer_list<QWidget *>{label, button, field})
            QVERIFY2(KeepsTheFormsFont(control), qPrintable(control->metaObject()->className()));
        QCOMPARE(label->geometry(), labelBox);
    }

    void labelTakesTheFreeRoomToItsRight()
    {
        Form form;
        const QString caption = QStringLiteral("&Cards to draw");
        const int needed = TextWidth(caption, DesignSize);
        // Three pixels short of its text, with the field 4 pixels past the needed width, so
        // widening to that width still ends before the field.
        auto *label = form.Add<QLabel>(caption, QRect(8, 8, needed - 3, 13));
        auto *field = form.Add<QLineEdit>(QStringLiteral("1"), QRect(8 + needed + 4, 8, 24, 21));
        label->setBuddy(field);
        form.Fit();
        QVERIFY(KeepsTheFormsFont(label));
        QCOMPARE(label->pos(), QPoint(8, 8));
        QCOMPARE(label->height(), 13);
        QVERIFY(CaptionFits(label));
        QVERIFY(label->geometry().right() < field->x());
    }

    void labelKeepsASpaceBeforeTheNextLabel()
    {
        Form form;
        const QString caption = QStringLiteral("Produced with");
        const int needed = TextWidth(caption, DesignSize);
        const int space = QFontMetrics(DesignFont(DesignSize)).horizontalAdvance(QLatin1Char(' '));
        auto *label = form.Add<QLabel>(caption, QRect(16, 8, needed - 3, 13));
        // The next label starts 1 pixel past the needed width, and widening would leave less than
        // a space between them, so this label must shrink.
        auto *next = form.Add<QLabel>(QStringLiteral("Example Studio 4.0"), QRect(16 + needed + 1, 8, 111, 13));
        form.Fit();
        QVERIFY(label->font().pixelSize() < DesignSize);
        QVERIFY(CaptionFits(label));
        const int apart = next->x() - label->geometry().right() - 1;
        QVERIFY2(apart >= space, qPrintable(QStringLiteral("%1 pixels apart").arg(apart)));
    }

    void labelWithoutRoomShrinksAlone()
    {
        Form form;
        const QString caption = QStringLiteral("&Cards to draw");
        const int width = TextWidth(caption, DesignSize) - 3;
        auto *label = form.Add<QLabel>(caption, QRect(8, 8, width, 13));
        // The field starts right where the label ends, so there is no room to widen, and the label
        // shrinks in its own box while the other label is untouched.
        label->setBuddy(form.Add<QLineEdit>(QStringLiteral("1"), QRect(8 + width, 8, 24, 21)));
        auto *other = form.Add<QLabel>(QStringLiteral("Author"), QRect(8, 40, 100, 13));
        form.Fit();
        CheckShrunkAlone(label, caption, width);
        QCOMPARE(label->geometry(), QRect(8, 8, width, 13));
        QVERIFY(KeepsTheFormsFont(other));
    }

    void bevelAroundALabelBoundsItsRoom()
    {
        Form form;
        const QString caption = QStringLiteral("05 August 1999");
        const int width = TextWidth(caption, DesignSize) - 3;
        auto *bevel = new QFrame(&form.widget);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        // The bevel's inner right edge is at 8 + width, so the label inside may be at most width +
        // 1 pixels wide. lower() puts the bevel behind the label.
        bevel->setGeometry(0, 0, 8 + width + 1 + bevel->frameWidth(), 30);
        bevel->lower();
        auto *label = form.Add<QLabel>(caption, QRect(8, 8, width, 13));
        form.Fit();
        CheckShrunkAlone(label, caption, width + 1);
        QVERIFY(label->geometry().right() <= bevel->geometry().right() - bevel->frameWidth());
    }

    void buttonShrinksAlone()
    {
        Form form;
        const QString caption = QStringLiteral("Draw (&Marshal)");
        auto *wide = form.Add<QPushButton>(caption, QRect(8, 8, 200, 25));
        // Exactly the text's width leaves no room for the button's own margins, so it must shrink
        // while the wide copy keeps the form's font.
        auto *narrow = form.Add<QPushButton>(caption, QRect(8, 40, TextWidth(caption, DesignSize), 25));
        form.Fit();
        QVERIFY(KeepsTheFormsFont(wide));
        const int size = narrow->font().pixelSize();
        QVERIFY2(size < DesignSize && size >= ReadablePixelSize, qPrintable(QString::number(size)));
        QVERIFY(CaptionFits(narrow));
    }

    void neverBelowTheReadableSize()
    {
        Form form;
        // All three are far too narrow, and each must stop at ReadablePixelSize even though its
        // text still does not fit.
        auto *label = form.Add<QLabel>(QStringLiteral("Produced with"), QRect(8, 8, 20, 13));
        form.Add<QLabel>(QStringLiteral("Example"), QRect(28, 8, 100, 13));
        auto *button = form.Add<QPushButton>(QStringLiteral("&Evaluate hand"), QRect(8, 32, 24, 25));
        auto *field = form.Add<QLineEdit>(QStringLiteral("http://www.example.org/"), QRect(8, 64, 30, 21));
        form.Fit();
        for (const QWidget *control : std::initializer_list<QWidget *>{label, button, field})
            QCOMPARE(control->font().pixelSize(), ReadablePixelSize);
    }

    // A label as wide as three words, three lines high, with a control
    // beside its first line; the field lies over the lower right of the
    // third, from halfway between that line's width at 11 and 10 pixels.
    void wrappedTextClearOfAControlOverIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("short last line") << Lines(2) + QStringLiteral(" i") << DesignSize;
        QTest::newRow("last line under the field") << Lines(3) << DesignSize - 1;
    }

    void wrappedTextClearOfAControlOverIt()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        Form form;
        const int width = TextWidth(Lines(1), DesignSize);
        // The field starts at the midpoint between three words' width at 11 and at 10 pixels, and
        // at the top of the third line. A full third line at 11 reaches under it; at 10 it ends
        // before it. The label beside the first line keeps the wrapped label from widening.
        const int clear = (TextWidth(Lines(1), DesignSize) + TextWidth(Lines(1), DesignSize - 1)) / 2;
        auto *label = form.Add<QLabel>(text, QRect(8, 8, width, WrappedHeight(Lines(3), width, DesignSize)));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        form.Add<QLabel>(QStringLiteral("Version 1.0"), QRect(8 + width, 8, 100, 13));
        const QRect fieldBox(8 + clear, 8 + WrappedHeight(Lines(2), width, DesignSize), 200, 21);
        form.Add<QLineEdit>(QStringLiteral("http://www.example.com/"), fieldBox);
        form.Fit();
        QCOMPARE(label->font().pixelSize(), size);
        QVERIFY(CaptionFits(label));
        // No drawn text of the label may fall inside the field's box.
        QVERIFY(!DrawsTextWithin(label, fieldBox));
    }
};

QTEST_MAIN(FitFontsTest)
#include "FitFontsTest.moc"
