#include "ui/ConvertError.h"
#include "ui/IntegerFromText.h"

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
        QTest::newRow("leading zeros stay decimal") << "010" << 10;
        QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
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

        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("fraction") << "1.5";
        QTest::newRow("hexadecimal") << "0x10";
        QTest::newRow("number followed by words") << "5 cards";
        QTest::newRow("beyond 32 bits") << "2147483648";
        QTest::newRow("far beyond 32 bits") << "99999999999";
    }

    void notWholeNumbers()
    {
        QFETCH(QString, text);
        try {
            IntegerFromText(text);
            QFAIL("no error for a text that is not a whole number");
        } catch (const ConvertError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

QTEST_APPLESS_MAIN(IntegerFromTextTest)
#include "IntegerFromTextTest.moc"
