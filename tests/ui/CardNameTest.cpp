/*
 * Checks the name each card index gets, row by row through Qt Test's data columns, and then that
 * no two of the 54 playing cards share a name. The rows fix the layout of indices: 0 is the black
 * joker, 1 to 52 are four suits of thirteen in the order clubs, diamonds, hearts and spades, 53 is
 * the red joker and 54 is the back.
 */
#include "model/Card.h"
#include "ui/CardName.h"

#include <QTest>

class CardNameTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on the edges of each thirteen-card block, where an error in dividing by 13
    // would show. For example, 13 must still be the King of clubs, while 14 must already be the
    // Ace of diamonds.
    void namesFollowTheCardIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");

        QTest::newRow("black joker") << 0 << "Black joker";
        QTest::newRow("first card of a suit is its Ace") << 1 << "Ace of clubs";
        QTest::newRow("number card") << 10 << "Ten of clubs";
        QTest::newRow("last card of clubs") << 13 << "King of clubs";
        QTest::newRow("suit changes after 13") << 14 << "Ace of diamonds";
        QTest::newRow("court card") << 24 << "Jack of diamonds";
        QTest::newRow("hearts") << 36 << "Ten of hearts";
        QTest::newRow("last card of hearts") << 39 << "King of hearts";
        QTest::newRow("spades") << 40 << "Ace of spades";
        QTest::newRow("last suit card") << 52 << "King of spades";
        QTest::newRow("red joker") << 53 << "Red joker";
        QTest::newRow("back card") << 54 << "Back of a card";
    }

    void namesFollowTheCardIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(CardName(Card(index)), name);
    }

    // The back, index 54, is left out on purpose. If any two of the cards 0 to 53 had the same
    // name, the set would hold fewer than 54 entries.
    void everyPlayingCardHasItsOwnName()
    {
        QSet<QString> names;
        for (int index = 0; index < 54; ++index)
            names.insert(CardName(Card(index)));
        QCOMPARE(names.size(), 54);
    }
};

// The test touches no widgets, so it runs without an application object.
QTEST_APPLESS_MAIN(CardNameTest)
#include "CardNameTest.moc"
