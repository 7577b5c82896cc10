#include "MessageBoxCatcher.h"
#include "model/TextError.h"
#include "ui/ApplicationTitle.h"
#include "ui/ConvertError.h"
#include "ui/ExceptionReport.h"

#include <QTest>
#include <QWidget>

#include <stdexcept>

class ExceptionReportTest : public QObject
{
    Q_OBJECT

private slots:
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("letter") << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
        QTest::newRow("digit") << "out of 54" << "out of 54.";
        QTest::newRow("full stop already") << "Done." << "Done.";
        QTest::newRow("exclamation mark sorts before") << "Too many!" << "Too many!";
        QTest::newRow("closing bracket sorts before") << "(minimum 5)" << "(minimum 5)";
        QTest::newRow("hyphen sorts before") << "a-" << "a-";
        QTest::newRow("slash sorts after") << "a/b/" << "a/b/.";
        QTest::newRow("question mark sorts after") << "Why?" << "Why?.";
        QTest::newRow("empty message stays empty") << "" << "";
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

        QTest::newRow("conversion error") << "convert" << "'x1' is not a valid integer value.";
        QTest::newRow("text error that no handler caught") << "text" << "CardDraw::Card above draw.";
        QTest::newRow("standard exception") << "standard" << "no picture 99.";
        QTest::newRow("not an exception class") << "other" << "Unknown exception.";
    }

    void guardReportsWhatEscapes()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, text);
        QWidget owner;
        const QWidget *parentOfBox = nullptr;
        MessageBoxCatcher catcher([&parentOfBox](const QMessageBox &box) { parentOfBox = box.parentWidget(); });
        bool escaped = false;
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
        const QList<ShownBox> expected{{QString::fromUtf8(ApplicationTitle), text, QMessageBox::Critical}};
        QCOMPARE(catcher.boxes, expected);
        QVERIFY(catcher.everyBoxModal);
        QCOMPARE(parentOfBox, &owner);
    }

    void guardShowsNothingWhenNothingIsThrown()
    {
        MessageBoxCatcher catcher;
        bool ran = false;
        RunGuarded(nullptr, [&ran] { ran = true; });
        QVERIFY(ran);
        QVERIFY(catcher.boxes.isEmpty());
    }
};

QTEST_MAIN(ExceptionReportTest)
#include "ExceptionReportTest.moc"
