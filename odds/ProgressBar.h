#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

// A one-line progress bar, drawn over itself with carriage returns, shown
// only on a terminal and only once the work has taken a second.
class ProgressBar
{
public:
    ProgressBar(std::ostream &out, bool onTerminal, std::string label, std::uint64_t total);

    void Show(std::uint64_t done);
    // Clears the line, if anything was drawn on it.
    void Finish();

private:
    std::ostream &out;
    bool onTerminal;
    std::string label;
    std::uint64_t total;
    std::chrono::steady_clock::time_point start;
    std::size_t drawnWidth = 0;
};
