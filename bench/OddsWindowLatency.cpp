// How soon the Odds window shows the table of a new count, and whether the
// main window ever waits for it: a key press in the count field to the first
// paint of the new table, for every count of a few decks; an arrow held down
// at the keyboard's repeat rate, with the window open and closed; typing.
// Run it on a display (QT_QPA_PLATFORM=xcb) to time the paints a user sees.
#include "windows/MainWndDrawer.h"
#include "windows/OddsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Clock = QElapsedTimer;

// X servers repeat a held key 25 times a second unless told otherwise.
constexpr int RepeatMilliseconds = 40;

double Milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

struct Summary
{
    double median, worst;
};

Summary Summarised(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

// The first paint of the table or its heading once they show each count:
// the heading changes with every new table, whose figures may not.
class TablePaints : public QObject
{
public:
    TablePaints(OddsWindow *odds, const Clock &clock) : odds(odds), clock(clock)
    {
        odds->findChild<QTableView *>("tblOdds")->viewport()->installEventFilter(this);
        odds->findChild<QLabel *>("stHeading")->installEventFilter(this);
    }

    std::map<int, qint64> paintedAt;  // by count, nanoseconds on the clock

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const int count = odds->findChild<QLabel *>("stHeading")->text().section(' ', 0, 0).toInt();
            paintedAt.emplace(count, clock.nsecsElapsed());
        }
        return false;
    }

private:
    OddsWindow *odds;
    const Clock &clock;
};

// The longest the event loop went without coming round to a timer due every
// millisecond: how long the window kept anything else waiting.
class StallProbe : public QObject
{
public:
    explicit StallProbe(const Clock &clock) : clock(clock)
    {
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = this->clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void Start()
    {
        longest = 0;
        last = clock.nsecsElapsed();
        timer.start(1);
    }
    double Stop()
    {
        timer.stop();
        return Milliseconds(longest);
    }

private:
    const Clock &clock;
    QTimer timer;
    qint64 last = 0, longest = 0;
};

void WaitUntil(const Clock &clock, qint64 nanoseconds)
{
    while (clock.nsecsElapsed() < nanoseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

struct Setup
{
    TwndDrawer window;
    QLineEdit *field = window.findChild<QLineEdit *>("efCards");
    OddsWindow *odds = nullptr;

    bool Open()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        field->setText(QStringLiteral("5"));
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+K")));
        odds = window.findChild<OddsWindow *>();
        if (!QTest::qWaitForWindowExposed(odds))
            return false;
        window.activateWindow();
        field->setFocus();
        return true;
    }

    void Choose(DeckId deck)
    {
        odds->findChild<QGroupBox *>("gbDeck")->findChildren<QRadioButton *>().at(int(deck))->click();
    }
};

// Each count from 5 up to `most`, one Up key at a time, each once the table
// of the one before is painted.
void KeyToTable(Setup &setup, const char *what, int most)
{
    Clock clock;
    clock.start();
    TablePaints paints(setup.odds, clock);
    std::vector<double> latencies, keyHandling;
    setup.field->setText(QStringLiteral("4"));
    for (int count = 5; count <= most; ++count) {
        const qint64 pressed = clock.nsecsElapsed();
        QTest::keyClick(setup.field, Qt::Key_Up);
        keyHandling.push_back(Milliseconds(clock.nsecsElapsed() - pressed));
        while (!paints.paintedAt.count(count))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        latencies.push_back(Milliseconds(paints.paintedAt[count] - pressed));
    }
    const Summary latency = Summarised(latencies);
    const Summary handling = Summarised(keyHandling);
    std::printf("%-40s %3zu counts: key to table painted median %6.2f ms, worst %6.2f ms;"
                " key handled median %5.2f ms, worst %5.2f ms\n",
                what, latencies.size(), latency.median, latency.worst, handling.median, handling.worst);
}

// Up held from 5 to 54 at the repeat rate, without waiting for any table.
void HeldArrow(Setup &setup, const char *what)
{
    Clock clock;
    clock.start();
    TablePaints paints(setup.odds, clock);
    StallProbe probe(clock);
    setup.field->setText(QStringLiteral("5"));
    QCoreApplication::processEvents();
    std::vector<double> lateness, keyHandling;
    const qint64 start = clock.nsecsElapsed();
    probe.Start();
    for (int press = 0; press < 49; ++press) {
        const qint64 due = start + qint64(press) * RepeatMilliseconds * 1'000'000;
        WaitUntil(clock, due);
        const qint64 pressed = clock.nsecsElapsed();
        lateness.push_back(Milliseconds(pressed - due));
        QTest::keyClick(setup.field, Qt::Key_Up);
        keyHandling.push_back(Milliseconds(clock.nsecsElapsed() - pressed));
    }
    const qint64 lastPress = clock.nsecsElapsed();
    const bool open = setup.odds->isVisible();
    while (open && !paints.paintedAt.count(54))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double stall = probe.Stop();
    const double rate = 48.0 / (Milliseconds(lastPress - start) / 1000.0);
    const Summary late = Summarised(lateness);
    const Summary handling = Summarised(keyHandling);
    std::printf("%-40s 49 presses at %.1f a second (asked %d): key late median %5.2f ms, worst %5.2f ms;"
                " key handled worst %5.2f ms; longest event-loop stall %5.2f ms; tables painted while held %zu",
                what, rate, 1000 / RepeatMilliseconds, late.median, late.worst, handling.worst, stall,
                paints.paintedAt.size() - paints.paintedAt.count(54));
    if (open)
        std::printf("; last key to its table %6.2f ms", Milliseconds(paints.paintedAt[54] - lastPress));
    std::printf("\n");
}

// "1" then "7" typed 120 ms apart: each key's handling, and the table of 17.
void Typing(Setup &setup, const char *what)
{
    Clock clock;
    clock.start();
    TablePaints paints(setup.odds, clock);
    setup.field->selectAll();
    double longest = 0;
    qint64 typed = 0;
    for (const char key : {'1', '7'}) {
        WaitUntil(clock, clock.nsecsElapsed() + 120'000'000);
        typed = clock.nsecsElapsed();
        QTest::keyClick(setup.field, key);
        longest = std::max(longest, Milliseconds(clock.nsecsElapsed() - typed));
    }
    while (!paints.paintedAt.count(17))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%-40s key handled worst %5.2f ms; last key to the table of 17 painted %6.2f ms\n", what, longest,
                Milliseconds(paints.paintedAt[17] - typed));
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    std::printf("platform %s, scale %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
    Setup setup;
    if (!setup.Open()) {
        std::fprintf(stderr, "the windows did not show\n");
        return 1;
    }

    KeyToTable(setup, "Arcane deck (54 cards)", 54);
    setup.Choose(DeckId::Main);
    setup.field->setText(QStringLiteral("20"));
    setup.window.findChild<QPushButton *>("pbDraw")->click();
    KeyToTable(setup, "main deck after drawing 20 (34 cards)", 34);
    setup.field->setText(QStringLiteral("21"));
    setup.window.findChild<QPushButton *>("pbDraw")->click();
    KeyToTable(setup, "main deck after drawing 41 (13 cards)", 13);

    setup.Choose(DeckId::Arcane);
    Typing(setup, "typing 17, Arcane deck");
    HeldArrow(setup, "Up held, Odds window open");
    setup.odds->close();
    HeldArrow(setup, "Up held, Odds window closed");
    return 0;
}
