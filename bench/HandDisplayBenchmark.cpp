// Showing a hand of twelve cards on the main window, paint included, on the
// offscreen platform.
#include "pictures/CardImage.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Counts paint events on every object it is installed on, returning false so each paint still
// reaches its slot.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void ShowTwelveCards(benchmark::State &state)
{
    TwndDrawer window;
    window.show();
    QCoreApplication::processEvents();
    // Two hands in turn, so that every slot changes its picture each time.
    std::vector<Card> hands[2];
    // Dividing by SlotCount puts the first SlotCount card indices in hands[0] and the next
    // SlotCount in hands[1].
    for (std::int32_t index = 0; index < 2 * TwndDrawer::SlotCount; ++index)
        hands[index / TwndDrawer::SlotCount].push_back(Card(index));
    const DeckId decks[] = {DeckId::Main, DeckId::Players};
    PaintCounter counter;
    for (int slot = 0; slot < TwndDrawer::SlotCount; ++slot)
        window.CardSlot(slot)->installEventFilter(&counter);

    int shown = 0;
    for (auto _ : state) {
        window.DisplayHand(decks[shown % 2], hands[shown % 2]);
        ++shown;
        // Delivers the posted updates, so each slot paints within the iteration that changed it.
        QCoreApplication::sendPostedEvents();
    }
    // Every hand shown must paint each slot exactly once, so that each iteration times one full
    // repaint.
    if (counter.paints != shown * TwndDrawer::SlotCount)
        state.SkipWithError("the slots were not painted once per hand");
}

}  // namespace

BENCHMARK(ShowTwelveCards)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Set before QApplication is built, since the platform plugin is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
