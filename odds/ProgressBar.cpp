#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t BarWidth = 30;
constexpr double QuietSeconds = 1.0;

} // namespace

ProgressBar::ProgressBar(std::ostream &out, bool onTerminal, std::string label, std::uint64_t total)
    : out(out), onTerminal(onTerminal), label(std::move(label)), total(total),
      start(std::chrono::steady_clock::now())
{
}

void ProgressBar::Show(std::uint64_t done)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!onTerminal || seconds < QuietSeconds || total == 0)
        return;
    const double part = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const auto filled = static_cast<std::size_t>(part * BarWidth);
    std::string line = label + " [" + std::string(filled, '#') + std::string(BarWidth - filled, '.') + "] " +
                       std::to_string(static_cast<int>(part * 100.0)) + "%";
    if (part > 0.0)
        line += ", about " + std::to_string(std::lround(seconds * (1.0 - part) / part)) + " s left";
    // Spaces wipe what a longer line before it left behind.
    const std::size_t width = line.size();
    line.resize(std::max(width, drawnWidth), ' ');
    drawnWidth = width;
    out << '\r' << line << std::flush;
}

void ProgressBar::Finish()
{
    if (drawnWidth > 0)
        out << '\r' << std::string(drawnWidth, ' ') << '\r' << std::flush;
    drawnWidth = 0;
}
