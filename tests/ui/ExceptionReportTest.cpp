/*
 * Checks the error report path. ExceptionMessage ends a message with a full stop, and RunGuarded
 * runs a callable, catches anything it throws and shows one critical modal box, titled with the
 * application title and parented to the given owner. ElideOverlongText shortens a line too wide to
 * show, with one ellipsis and its start and end kept. MessageBoxCatcher records each box shown,
 * and cleanup requires that no top-level window stays visible after any test.
 */
#include "MessageBoxCatcher.h"
#include "TextError.h"
#include "WindowChecks.h"
#include "platform/ApplicationTitle.h"
#include "platform/ConvertError.h"
#include "platform/ExceptionReport.h"
#include "platform/MessageBox.h"
#include "platform/RunGuarded.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

// The tail a ConvertError puts after its quoted text, as in "'x1' is not a valid integer value."
const QString NotAValidInteger = QStringLiteral("' is not a valid integer value.");

// A count text of a thousand characters, without blanks or with them.
QString ThousandCharacters(bool blanks)
{
    // Grows "begin" to 997 characters and adds "end", for 1000 in all. With blanks, a blank goes
    // at each size divisible by 3: position 5 is 'x' and position 6 a blank, so the text starts
    // "beginx ", and position 996 is a blank, so it ends " end".
    QString text = QStringLiteral("begin");
    while (text.size() < 997)
        text += blanks && text.size() % 3 == 0 ? QLatin1Char(' ') : QLatin1Char('x');
    return text + QStringLiteral("end");
}

}  // namespace

class ExceptionReportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        // The rows show the rule: a full stop is added unless the last character's code is at or
        // below the full stop's. So '!', ')', '-' and '.' stay, while '/', '?', letters and digits
        // get one.
        QTest::newRow("letter") << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value.";
        QTest::newRow("digit") << "out of 54"
                               << "out of 54.";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("exclamation mark sorts before") << "Too many!"
                                                       << "Too many!";
        QTest::newRow("closing bracket sorts before") << "(minimum 5)"
                                                      << "(minimum 5)";
        QTest::newRow("hyphen sorts before") << "a-"
                                             << "a-";
        QTest::newRow("slash sorts after") << "a/b/"
                                           << "a/b/.";
        QTest::newRow("question mark sorts after") << "Why?"
                                                   << "Why?.";
        QTest::newRow("empty message stays empty") << ""
                                                   << "";
    }

    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ExceptionMessage(message), shown);
    }

    void guardReportsWhatEscapes_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("text");

        // Each row throws a different kind of object, and the box shows its message with a full
        // stop. An int, thrown for "other", gives the fixed "Unknown exception." text.
        QTest::newRow("conversion error") << "convert"
                                          << "'x1' is not a valid integer value.";
        QTest::newRow("text error that no handler caught") << "text"
                                                           << "CardDraw::Card above draw.";
        QTest::newRow("standard exception") << "standard"
                                            << "no picture 99.";
        QTest::newRow("not an exception class") << "other"
                                                << "Unknown exception.";
    }

    void guardReportsWhatEscapes()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, text);
        QWidget owner;
        const QWidget *parentOfBox = nullptr;
        MessageBoxCatcher catcher([&parentOfBox](const QMessageBox &box) { parentOfBox = box.parentWidget(); });
        bool escaped = false;
        // Anything reaching this catch would mean RunGuarded let a throw escape, which the test
        // forbids for every kind, the int included.
        try {
            RunGuarded(&owner, [&thrown] {
                if (thrown == "convert")
                    throw ConvertError(QStringLiteral("x1"));
                if (thrown == "text")
                    throw TextError("CardDraw::Card above draw");
                if (thrown == "standard")
                    throw std::out_of_range("no picture 99");
                throw 42;
            });
        } catch (...) {
            escaped = true;
        }
        QVERIFY(!escaped);
        // Exactly one box is expected, titled with the application title and showing the critical
        // icon.
        const QList<ShownBox> expected{{QString::fromUtf8(ApplicationTitle), text, QMessageBox::Critical}};
        QCOMPARE(catcher.boxes, expected);
        QVERIFY(catcher.everyBoxModal);
        QCOMPARE(parentOfBox, &owner);
    }

    void overlongText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");

        // An empty start and end: the text stays whole.
        QTest::newRow("a short message") << "Not enough cards: the deck will be shuffled after"
                                         << ""
                                         << "";
        QTest::newRow("several short lines") << "The best possible hand was :\na full house\n(with one joker)"
                                             << ""
                                             << "";
        QTest::newRow("a long line of short words, which wraps") << QString("word ").repeated(30) << ""
                                                                 << "";
        QTest::newRow("a thousand characters without blanks")
            << "'" + ThousandCharacters(false) + NotAValidInteger << "'beginxx"
            << "xxend" + NotAValidInteger;
        QTest::newRow("a thousand characters with blanks")
            << "'" + ThousandCharacters(true) + NotAValidInteger << "'beginx"
            << "end" + NotAValidInteger;
        QTest::newRow("only the long line of three") << "first line\n" + ThousandCharacters(false) + "\nlast line"
                                                     << "first line\nbeginxx"
                                                     << "xxend\nlast line";
    }

    void overlongText()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // An empty start means the text must come back unchanged, even a long line of short words,
        // which wraps rather than being cut.
        const QFontMetrics metrics(QApplication::font());
        constexpr int Width = 200;
        const QString shown = ElideOverlongText(text, metrics, Width);
        if (start.isEmpty()) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY2(shown.startsWith(start) && shown.endsWith(end), qPrintable(shown));
        // U+2026 is the ellipsis, and exactly one must stand in for the removed middle.
        QCOMPARE(shown.count(QChar(0x2026)), 1);
        for (const QString &line : shown.split('\n')) {
            // A line may take up to MostRowsPerLine rows of Width, and no single blank-separated
            // word may be wider than one row.
            QVERIFY2(metrics.horizontalAdvance(line) <= MostRowsPerLine * Width, qPrintable(line));
            for (const QString &word : line.split(' '))
                QVERIFY2(metrics.horizontalAdvance(word) <= Width, qPrintable(word));
        }
    }

    // The report on a count text of a thousand characters stays on the
    // screen and shows the text's start and end inside their quotes.
    void overlongCountTextStaysOnScreen()
    {
        const QString typed = ThousandCharacters(false);
        QString shown;
        QRect box;
        // Once the box's own loop runs, the box is open and in place.
        QTimer::singleShot(0, [&] {
            // Clicking Ok ends the box's own loop, so RunGuarded returns, and the text and frame
            // are read before the box closes.
            auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(open);
            shown = open->text();
            box = open->frameGeometry();
            open->button(QMessageBox::Ok)->click();
        });
        QWidget owner;
        RunGuarded(&owner, [&typed] { throw ConvertError(typed); });
        // The first and last 8 typed characters, "beginxxx" and "xxxxxend", must show inside their
        // quotes around the ellipsis.
        QVERIFY2(shown.startsWith("'" + typed.left(8)), qPrintable(shown));
        QVERIFY2(shown.endsWith(typed.right(8) + NotAValidInteger), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY2(QApplication::primaryScreen()->availableGeometry().contains(box),
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    }

    void guardShowsNothingWhenNothingIsThrown()
    {
        MessageBoxCatcher catcher;
        bool ran = false;
        // A null owner is accepted, the callable runs once, and nothing thrown means no box.
        RunGuarded(nullptr, [&ran] { ran = true; });
        QVERIFY(ran);
        QVERIFY(catcher.boxes.isEmpty());
    }
};

QTEST_MAIN(ExceptionReportTest)
#include "ExceptionReportTest.moc"
