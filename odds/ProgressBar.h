#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

// A one-line progress bar, drawn over itself with carriage returns, shown
// only on a terminal and only once the work has taken a second. The clock is
// there for the tests.
class ProgressBar
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ProgressBar(std::ostream &out, bool onTerminal, std::string label, std::uint64_t total,
                Clock clock = std::chrono::steady_clock::now);

    void Show(std::uint64_t done);
    // Clears the line, if anything was drawn on it.
    void Finish();

private:
    std::ostream &out;
    bool onTerminal;
    std::string label;
    std::uint64_t total;
    Clock clock;
    std::chrono::steady_clock::time_point start;
    std::size_t drawnWidth = 0;
};
