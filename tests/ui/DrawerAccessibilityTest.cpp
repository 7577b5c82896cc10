#include "CardNames.h"
#include "DrawerSteps.h"
#include "MessageBoxCatcher.h"
#include "WindowChecks.h"
#include "tests/ScriptedRandom.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "ui/accessibility/Announcer.h"
#include "ui/windows/MainWndDrawer.h"
#include "ui/platform/UpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using Press = Step;
using Presses = Steps;

struct Heard
{
    QAccessible::Event type;
    QPointer<QObject> object;  // message boxes are gone once closed
    QString text;              // the value of a value change, else the object's name then
};

// What assistive technology was told while a test ran.
QList<Heard> heard;

void Hear(QAccessibleEvent *event)
{
    QString text;
    if (event->type() == QAccessible::ValueChanged)
        text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    else if (QAccessibleInterface *source = event->accessibleInterface())
        text = source->text(QAccessible::Name);
    heard.append({event->type(), event->object(), text});
}

void Run(TwndDrawer &window, const Presses &presses)
{
    for (const Press &press : presses) {
        RunStep(window, press);
        // A scrolled view is announced once the event loop comes round.
        QCoreApplication::processEvents();
    }
}

// The texts the window's announcer showed, in order.
QStringList Announcements()
{
    QStringList texts;
    for (const Heard &event : heard)
        if (event.type == QAccessible::ObjectShow && qobject_cast<Announcer *>(event.object))
            texts << event.text;
    return texts;
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

UpDown *Arrows(const TwndDrawer &window)
{
    return window.findChild<UpDown *>("spnCards");
}

QString Description(const TwndDrawer &window, const char *control)
{
    return Accessible(window.findChild<QWidget *>(control))->text(QAccessible::Description);
}

} // namespace

class DrawerAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY2(VisibleTopLevels().isEmpty(), qPrintable(VisibleTopLevels().join(", "))); }

    void initTestCase()
    {
        InstallAccessibleFactory();
        QAccessible::installUpdateHandler(Hear);
        // Events reach the handler only while assistive technology listens.
        QTRY_VERIFY(QAccessible::isActive());
    }

    void init()
    {
        heard.clear();
    }

    void spinButtonValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");

        QTest::newRow("a count") << "7" << 7;
        QTest::newRow("the highest") << "54" << 54;
        QTest::newRow("above the range") << "99" << 54;
        QTest::newRow("below the range") << "0" << 1;
        QTest::newRow("no number: the last position") << "abc" << 3;
        QTest::newRow("empty: the last position") << "" << 3;
    }

    void spinButtonValue()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);

        TwndDrawer window;
        QAccessibleInterface *spin = Accessible(Arrows(window));
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QAccessibleValueInterface *values = spin->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->minimumValue().toInt(), 1);
        QCOMPARE(values->maximumValue().toInt(), 54);
        QCOMPARE(values->minimumStepSize().toInt(), 1);
        Arrows(window)->Step(2);
        CountField(window)->setText(typed);
        QCOMPARE(values->currentValue().toInt(), value);
        QCOMPARE(spin->text(QAccessible::Value), QString::number(value));
    }

    void setSpinButtonValue_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("field");

        QTest::newRow("within the range") << 12 << "12";
        QTest::newRow("above") << 60 << "54";
        QTest::newRow("below") << 0 << "1";
    }

    void setSpinButtonValue()
    {
        QFETCH(int, wanted);
        QFETCH(QString, field);

        TwndDrawer window;
        CountField(window)->setText("abc");
        Accessible(Arrows(window))->valueInterface()->setCurrentValue(wanted);
        QCOMPARE(CountField(window)->text(), field);
    }

    void spinButtonSignalsEachChange()
    {
        TwndDrawer window;
        QTest::keyClick(Arrows(window), Qt::Key_Up);
        QTest::keyClick(CountField(window), Qt::Key_Up);
        CountField(window)->setText("9");
        CountField(window)->setText("x");

        QStringList values;
        for (const Heard &event : heard)
            if (event.type == QAccessible::ValueChanged && event.object == Arrows(window))
                values << event.text;
        // "x" holds no number: the value falls back to the last stepped position.
        QCOMPARE(values, (QStringList{"2", "3", "9", "3"}));
    }

    void drawButtonsDescribeTheirDecks_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");

        const QString onceOut = QStringLiteral(" Once the black joker is out, the next draw reshuffles the deck.");
        const QString isOut = QStringLiteral(" The black joker is out: the next draw reshuffles the deck.");

        // The decks start in card-index order, so the first card of each is
        // the black joker.
        QTest::newRow("Draw, at the start") << Presses{} << "pbDraw" << "54 cards left in the main deck.";
        QTest::newRow("Draw, after drawing") << Presses{{"pbDraw", "5"}} << "pbDraw" << "49 cards left in the main deck.";
        QTest::newRow("Draw, one card left") << Presses{{"pbDraw", "53"}} << "pbDraw" << "1 card left in the main deck.";
        QTest::newRow("Draw, none left") << Presses{{"pbDraw", "54"}} << "pbDraw" << "No cards left in the main deck.";
        QTest::newRow("Draw, reshuffled after a short draw")
            << Presses{{"pbDraw", "50"}, {"pbDraw", "10"}} << "pbDraw" << "54 cards left in the main deck.";
        QTest::newRow("Draw, after Shuffle") << Presses{{"pbDraw", "5"}, {"pbShuffle", {}}} << "pbDraw"
                                             << "54 cards left in the main deck.";
        QTest::newRow("Draw, after Sort") << Presses{{"pbDraw", "5"}, {"pbSort", {}}} << "pbDraw"
                                          << "54 cards left in the main deck.";
        QTest::newRow("Players, at the start") << Presses{} << "pbDrawPlayers"
                                               << "54 cards left in the Players deck." + onceOut;
        QTest::newRow("Players, the black joker out")
            << Presses{{"pbDrawPlayers", "3"}} << "pbDrawPlayers" << "51 cards left in the Players deck." + isOut;
        QTest::newRow("Players, reshuffled by a draw whose count is refused")
            << Presses{{"pbDrawPlayers", "3"}, {"pbDrawPlayers", "0"}} << "pbDrawPlayers"
            << "54 cards left in the Players deck." + onceOut;
        QTest::newRow("Marshal, the black joker out")
            << Presses{{"pbDrawMarshal", "1"}} << "pbDrawMarshal" << "53 cards left in the Marshal deck." + isOut;
        QTest::newRow("Marshal, untouched by the Players deck")
            << Presses{{"pbDrawPlayers", "3"}} << "pbDrawMarshal" << "54 cards left in the Marshal deck." + onceOut;
        QTest::newRow("Arcane, after a draw")
            << Presses{{"pbDrawArcane", "7"}} << "pbDrawArcane"
            << "The Arcane deck is shuffled before every draw: each draw takes from all 54 cards.";
    }

    void drawButtonsDescribeTheirDecks()
    {
        QFETCH(Presses, presses);
        QFETCH(QString, control);
        QFETCH(QString, description);

        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        Run(window, presses);
        QCOMPARE(Description(window, qPrintable(control)), description);
        QVERIFY(window.findChild<QWidget *>(control)->toolTip().isEmpty());
    }

    void announcements_data()
    {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QStringList>("announcements");

        const auto cards = [](const QString &heading, const QStringList &names) {
            return heading + ": " + names.join(", ");
        };
        const QString twentyCards =
            cards("20 cards from the main deck, showing cards 1 to 12", CardRange(0, 12));

        QTest::newRow("a draw") << Presses{{"pbDraw", "3"}}
                                << QStringList{cards("3 cards from the main deck", Cards({0, 1, 2}))};
        QTest::newRow("one card") << Presses{{"pbDrawPlayers", "1"}}
                                  << QStringList{cards("1 card from the Players deck", Cards({0}))};
        QTest::newRow("twelve cards") << Presses{{"pbDrawMarshal", "12"}}
                                      << QStringList{cards("12 cards from the Marshal deck", CardRange(0, 12))};
        QTest::newRow("no card left")
            << Presses{{"pbDraw", "54"}, {"pbDraw", "1"}}
            << QStringList{cards("54 cards from the main deck, showing cards 1 to 12", CardRange(0, 12)),
                           "No cards from the main deck"};
        QTest::newRow("Arcane, then its report")
            << Presses{{"pbDrawArcane", "5"}} << QStringList{cards("5 cards from the Arcane deck", CardRange(0, 5))};
        QTest::newRow("Shuffle and Sort") << Presses{{"pbShuffle", {}}, {"pbSort", {}}}
                                          << QStringList{"The main deck was shuffled", "The main deck was sorted"};
        QTest::newRow("a refused count: only its box speaks") << Presses{{"pbDraw", "0"}} << QStringList{};
        QTest::newRow("scrolling")
            << Presses{{"pbDraw", "20"}, {"sbvCards", "3"}, {"sbvCards", "8"}}
            << QStringList{twentyCards, cards("Showing cards 4 to 15 of 20", CardRange(3, 12)),
                           cards("Showing cards 9 to 20 of 20", CardRange(8, 12))};
        // Showing a hand again moves the bar back to the top; that is no scrolling of its own.
        QTest::newRow("a scrolled hand shown again")
            << Presses{{"pbDraw", "20"}, {"sbvCards", "3"}, {"pbEvaluate", {}}}
            << QStringList{twentyCards, cards("Showing cards 4 to 15 of 20", CardRange(3, 12)), twentyCards};
    }

    void announcements()
    {
        QFETCH(Presses, presses);
        QFETCH(QStringList, announcements);

        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        Run(window, presses);
        QCOMPARE(Announcements(), announcements);
    }

    void scrollBarDescribesTheShownCards()
    {
        ScriptedRandom random;
        TwndDrawer window;
        Run(window, {{"pbDraw", "20"}});
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 1 to 12 of 20"));
        Run(window, {{"sbvCards", "8"}});
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 9 to 20 of 20"));
        Run(window, {{"pbDraw", "13"}});
        QCOMPARE(Description(window, "sbvCards"), QStringLiteral("cards 1 to 12 of 13"));
    }

    // The message boxes come after the cards are announced, read as alerts,
    // and give the focus back when they close.
    void messageBoxes()
    {
        ScriptedRandom random;
        TwndDrawer window;
        window.show();
        // No window manager activates it here.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *arcane = window.findChild<QPushButton *>("pbDrawArcane");
        arcane->setFocus();
        QStringList spokenBefore;
        QList<QAccessible::Role> roles;
        MessageBoxCatcher catcher([&](const QMessageBox &box) {
            spokenBefore << Announcements().value(Announcements().size() - 1);
            roles << Accessible(const_cast<QMessageBox *>(&box))->role();
        });
        Run(window, {{"pbDrawArcane", "5"}, {"pbDrawArcane", "4"}});
        QCOMPARE(catcher.boxes.size(), 2);
        const QString fiveCards = "5 cards from the Arcane deck: " + CardRange(0, 5).join(", ");
        QCOMPARE(spokenBefore, QStringList(2, fiveCards));
        QCOMPARE(roles, QList<QAccessible::Role>(2, QAccessible::AlertMessage));
        QTRY_COMPARE(QApplication::focusWidget(), arcane);
    }

    void treeHoldsWhatIsShown()
    {
        ScriptedRandom random;
        TwndDrawer window;
        MessageBoxCatcher catcher;
        QAccessibleInterface *tree = Accessible(&window);
        QCOMPARE(tree->role(), QAccessible::Window);
        QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Quillmere Card Drawer"));

        const auto shown = [&] {
            QStringList items;
            for (int index = 0; index < tree->childCount(); ++index) {
                QAccessibleInterface *child = tree->child(index);
                if (tree->indexOfChild(child) != index || child->parent()->object() != &window)
                    return QStringList{"child " + QString::number(index) + " out of place"};
                if (child->role() == QAccessible::Graphic || child->role() == QAccessible::ScrollBar)
                    items << child->text(QAccessible::Name);
            }
            return items;
        };
        const auto changes = [&](QAccessible::Event type) {
            int count = 0;
            for (const Heard &event : heard)
                count += event.type == type && event.object && event.object->parent() == &window;
            heard.clear();
            return count;
        };

        // The twelve slots start empty: nothing to read yet.
        QCOMPARE(shown(), QStringList{});
        Run(window, {{"pbDraw", "5"}});
        QCOMPARE(shown(), Cards({0, 1, 2, 3, 4}));
        QCOMPARE(changes(QAccessible::ObjectCreated), 5);
        Run(window, {{"pbDraw", "20"}});
        QCOMPARE(shown(), CardRange(5, 12) << "Shown cards");
        QCOMPARE(changes(QAccessible::ObjectCreated), 8);
        Run(window, {{"pbDraw", "2"}});
        QCOMPARE(shown(), Cards({25, 26}));
        QCOMPARE(changes(QAccessible::ObjectDestroyed), 11);
        Run(window, {{"pbDraw", "27"}});
        QCOMPARE(shown(), CardRange(27, 12) << "Shown cards");
        QCOMPARE(changes(QAccessible::ObjectCreated), 11);
        Run(window, {{"pbDraw", "1"}});
        QCOMPARE(shown(), QStringList{});
        QCOMPARE(changes(QAccessible::ObjectDestroyed), 13);
        // The announcer stays, last.
        QCOMPARE(tree->child(tree->childCount() - 1)->role(), QAccessible::Notification);
    }
};

QTEST_MAIN(DrawerAccessibilityTest)
#include "DrawerAccessibilityTest.moc"
