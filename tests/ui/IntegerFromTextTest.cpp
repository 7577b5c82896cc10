/*
 * Checks that IntegerFromText turns a whole decimal number into an int across the full 32-bit
 * range, and that it throws ConvertError for any other text. Each test slot has a `_data` slot
 * that QTest runs first to fill named columns, and the body fetches them under the same names. The
 * error rows also fix the message, in which invisible characters appear as `<U+XXXX>` marks while
 * visible ones stay as typed.
 */
#include "platform/ConvertError.h"
#include "platform/IntegerFromText.h"

#include <QTest>

class IntegerFromTextTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");

        QTest::newRow("plain") << "54" << 54;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("explicit plus") << "+7" << 7;
        QTest::newRow("blanks around") << " 12 " << 12;
        // A leading zero is still read as base ten, so "010" is not taken as octal 8.
        QTest::newRow("leading zeros stay decimal") << "010" << 10;
        QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
        // Written as a difference because the literal 2147483648 is not an int, so negating it
        // would not give an int either.
        QTest::newRow("smallest 32-bit number") << "-2147483648" << int(-2147483647 - 1);
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(IntegerFromText(text), number);
    }

    void notWholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        // How the text appears inside the error message: the text itself, except that invisible
        // characters become their code marks.
        QTest::addColumn<QString>("shown");

        // A one-character string holding U+0000, built from a QChar so that no C string cuts it
        // short.
        const QString nul(QChar::Null);
        const QString nulSymbol = QStringLiteral("<U+0000>");
        QTest::newRow("letters") << "abc"
                                 << "abc";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << " "
                               << " ";
        QTest::newRow("fraction") << "1.5"
                                  << "1.5";
        QTest::newRow("hexadecimal") << "0x10"
                                     << "0x10";
        QTest::newRow("number followed by words") << "5 cards"
                                                  << "5 cards";
        // One past the largest int must be refused rather than wrapped round to a negative number.
        QTest::newRow("beyond 32 bits") << "2147483648"
                                        << "2147483648";
        QTest::newRow("far beyond 32 bits") << "99999999999"
                                            << "99999999999";
        // Qt's conversion alone stops at a NUL; the whole text counts here,
        // and the message shows the NUL instead of ending at it. Every
        // invisible character shows so (the kinds: VisibleTextTest).
        QTest::newRow("letters after a NUL") << "7" + nul + "abc"
                                             << "7" + nulSymbol + "abc";
        QTest::newRow("NUL after the number") << "7" + nul << "7" + nulSymbol;
        QTest::newRow("NUL after a blank") << "7 " + nul << "7 " + nulSymbol;
        QTest::newRow("NUL before the number") << nul + "7" << nulSymbol + "7";
        QTest::newRow("NUL alone") << nul << nulSymbol;
        QTest::newRow("zero-width space before the number") << QStringLiteral("\u200B5") << "<U+200B>5";
        QTest::newRow("no-break space after the number") << QStringLiteral("5\u00A0") << "5<U+00A0>";
        // A full-width digit is visible, so the message shows it as it is, but it is still not
        // accepted as a digit.
        QTest::newRow("full-width digit") << QStringLiteral("\uFF17") << QStringLiteral("\uFF17");
    }

    void notWholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        try {
            IntegerFromText(text);
            // Reached only when nothing was thrown; an exception of another type leaves the slot
            // and fails the test as well.
            QFAIL("no error for a text that is not a whole number");
        } catch (const ConvertError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'%1' is not a valid integer value").arg(shown));
        }
    }
};

// Runs under a QCoreApplication, since no widget is created here.
QTEST_GUILESS_MAIN(IntegerFromTextTest)
#include "IntegerFromTextTest.moc"
