/*
 * Drives the progress bar with a clock the test moves by hand. On a terminal a bar draws only once
 * a second has passed, each line led by a carriage return, and Finish blanks the line; off a
 * terminal it writes nothing. The time left is the elapsed time scaled by the share still to do.
 */
#include "ProgressBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;

// A clock that moves only when the test moves it.
class StoppedClock
{
public:
    std::chrono::steady_clock::time_point now{};

    // The callable holds this clock's address, so the clock must outlive each bar given it.
    ProgressBar::Clock Reader()
    {
        return [this] { return now; };
    }
};

TEST(ProgressBar, DrawsOnATerminalOnlyAfterASecondAndClearsItsLine)
{
    StoppedClock clock;
    std::ostringstream terminal, pipe;
    ProgressBar onTerminal(terminal, true, "9 cards", 200, clock.Reader());
    ProgressBar onPipe(pipe, false, "9 cards", 200, clock.Reader());

    clock.now += 999ms;
    onTerminal.Show(20);
    EXPECT_EQ(terminal.str(), "") << "drawn before a second had passed";

    // At one second with 100 of 200 done, about one second is left and 15 of the 30 places are
    // filled.
    clock.now += 1ms;
    onTerminal.Show(100);
    onPipe.Show(100);
    const std::string drawn = terminal.str();
    EXPECT_EQ(drawn, "\r9 cards [###############...............] 50%, about 1 s left");
    EXPECT_EQ(pipe.str(), "");

    onTerminal.Finish();
    EXPECT_EQ(terminal.str(), drawn + "\r" + std::string(drawn.size() - 1, ' ') + "\r");
}

TEST(ProgressBar, ShorterLineWipesWhatTheLongerOneLeft)
{
    StoppedClock clock;
    std::ostringstream terminal;
    ProgressBar bar(terminal, true, "8 cards", 100, clock.Reader());
    clock.now += 3600s;
    bar.Show(1);
    const std::size_t longer = terminal.str().size();
    terminal.str("");
    bar.Show(99);
    // The same hour at 99 of 100 leaves 3600/99 s, read as 36 s; spaces after the 61 new
    // characters cover the rest of the longer line.
    EXPECT_EQ(terminal.str(),
              "\r8 cards [#############################.] 99%, about 36 s left" + std::string(longer - 1 - 61, ' '));
}

struct Remaining
{
    std::chrono::seconds elapsed;
    std::uint64_t done;  // of 100
    std::string left;
};

void PrintTo(const Remaining &row, std::ostream *out)
{
    *out << row.left;
}

class ProgressBarTimeLeft : public testing::TestWithParam<Remaining>
{
};

TEST_P(ProgressBarTimeLeft, InTheLargestUnitsThatFit)
{
    const Remaining &row = GetParam();
    StoppedClock clock;
    std::ostringstream terminal;
    ProgressBar bar(terminal, true, "20 cards", 100, clock.Reader());
    clock.now += row.elapsed;
    bar.Show(row.done);
    const std::string line = terminal.str();
    // For 10 s at 1 of 100, 990 s are left: 16 min 30 s.
    EXPECT_EQ(line.substr(line.find(", about ")), ", about " + row.left + " left");
}

// Half done after the time given: as long again is left.
INSTANTIATE_TEST_SUITE_P(Durations, ProgressBarTimeLeft,
                         testing::Values(Remaining{2s, 50, "2 s"}, Remaining{59s, 50, "59 s"},
                                         Remaining{60s, 50, "1 min 00 s"}, Remaining{725s, 50, "12 min 05 s"},
                                         Remaining{3599s, 50, "59 min 59 s"}, Remaining{3600s, 50, "1 h 00 min"},
                                         Remaining{12'029s, 50, "3 h 20 min"}, Remaining{86'400s, 50, "1 d 00 h"},
                                         Remaining{198'000s, 50, "2 d 07 h"}, Remaining{10s, 1, "16 min 30 s"}));

}  // namespace
