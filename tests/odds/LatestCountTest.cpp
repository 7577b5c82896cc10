#include "LatestCount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;

OddsQuestion Question(std::int32_t cards)
{
    return {CardSet::FullPack(), cards};
}

// What the counting thread did, as the test waits for it: each question
// begun, each that gave up, each told; a count holds until it is let go or
// stopped.
class Watched
{
public:
    LatestCount::Count Count()
    {
        return [this](const OddsQuestion &question, const std::atomic<bool> &cancelled) -> std::optional<OddsTable> {
            std::unique_lock<std::mutex> lock(mutex);
            begun.push_back(question.cards);
            changed.notify_all();
            // Polled, as the exact count looks between its ranks.
            while (!cancelled && !letGo)
                changed.wait_for(lock, 1ms);
            if (cancelled) {
                stopped.push_back(question.cards);
                changed.notify_all();
                return std::nullopt;
            }
            OddsTable table;
            table.cards = question.cards;
            table.hands = 1;
            return table;
        };
    }

    LatestCount::Counted Counted()
    {
        return [this](const OddsQuestion &question, const OddsTable &table) {
            const std::lock_guard<std::mutex> lock(mutex);
            EXPECT_EQ(table.cards, question.cards);
            told.push_back(question.cards);
            changed.notify_all();
        };
    }

    void LetGo()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        letGo = true;
        changed.notify_all();
    }

    // Waits, for ten seconds at most, until `done` holds; gives whether it does.
    template <typename Done>
    bool WaitUntil(Done done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return done(*this); });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool letGo = false;
    std::vector<std::int32_t> begun, stopped, told;
};

TEST(LatestCount, TellsTheTableOfTheQuestionAsked)
{
    Watched watched;
    watched.LetGo();
    LatestCount counter(watched.Count(), watched.Counted());
    counter.Ask(Question(7));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return !w.told.empty(); }));
    counter.Ask(Question(9));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.told.size() == 2; }));
    EXPECT_EQ(watched.told, (std::vector<std::int32_t>{7, 9}));
}

// A count nobody will show stops; the question asked last is counted, and
// those asked in between, never begun, are skipped.
TEST(LatestCount, ANewQuestionStopsTheCountBefore)
{
    Watched watched;
    LatestCount counter(watched.Count(), watched.Counted());
    counter.Ask(Question(7));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 1; }));
    for (std::int32_t cards = 8; cards <= 20; ++cards)
        counter.Ask(Question(cards));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 2; }));
    watched.LetGo();
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return !w.told.empty(); }));

    const std::lock_guard<std::mutex> lock(watched.mutex);
    EXPECT_EQ(watched.begun, (std::vector<std::int32_t>{7, 20}));
    EXPECT_EQ(watched.stopped, std::vector<std::int32_t>{7});
    EXPECT_EQ(watched.told, std::vector<std::int32_t>{20});
}

// The question under way, asked again, is not begun anew; asked again after
// another stopped it, it is.
TEST(LatestCount, TheQuestionUnderWayAskedAgain)
{
    Watched watched;
    LatestCount counter(watched.Count(), watched.Counted());
    counter.Ask(Question(7));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 1; }));
    counter.Ask(Question(7));
    counter.Ask(Question(8));
    counter.Ask(Question(7));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 2; }));
    watched.LetGo();
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return !w.told.empty(); }));

    const std::lock_guard<std::mutex> lock(watched.mutex);
    EXPECT_EQ(watched.begun, (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ(watched.told, std::vector<std::int32_t>{7});
}

TEST(LatestCount, DropStopsTheCountAndTellsNothing)
{
    Watched watched;
    LatestCount counter(watched.Count(), watched.Counted());
    counter.Ask(Question(7));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 1; }));
    counter.Drop();
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.stopped.size() == 1; }));
    watched.LetGo();
    counter.Ask(Question(9));
    ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return !w.told.empty(); }));

    const std::lock_guard<std::mutex> lock(watched.mutex);
    EXPECT_EQ(watched.told, std::vector<std::int32_t>{9});
}

// Closing the program in the middle of a count does not wait for its end.
TEST(LatestCount, EndsWithoutWaitingForTheCount)
{
    Watched watched;
    {
        LatestCount counter(watched.Count(), watched.Counted());
        counter.Ask(Question(7));
        ASSERT_TRUE(watched.WaitUntil([](const Watched &w) { return w.begun.size() == 1; }));
    }
    const std::lock_guard<std::mutex> lock(watched.mutex);
    EXPECT_EQ(watched.stopped, std::vector<std::int32_t>{7});
    EXPECT_TRUE(watched.told.empty());
}

}  // namespace
