#include "odds/ProgressBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

TEST(ProgressBar, DrawsOnATerminalOnlyAfterASecondAndClearsItsLine)
{
    std::ostringstream terminal, pipe;
    ProgressBar onTerminal(terminal, true, "9 cards", 200);
    ProgressBar onPipe(pipe, false, "9 cards", 200);

    onTerminal.Show(20);
    EXPECT_EQ(terminal.str(), "") << "drawn before a second had passed";

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    onTerminal.Show(100);
    onPipe.Show(100);
    const std::string drawn = terminal.str();
    EXPECT_EQ(drawn.rfind("\r9 cards [###############...............] 50%, about ", 0), 0u) << drawn;
    EXPECT_EQ(pipe.str(), "");

    onTerminal.Finish();
    EXPECT_EQ(terminal.str(), drawn + "\r" + std::string(drawn.size() - 1, ' ') + "\r");
}

} // namespace
