/*
 * Draws and clears a one-line progress bar. Show recomputes the whole line from the elapsed time
 * on each call and remembers its width, so Finish and later calls can blank out what an earlier,
 * longer line left behind.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t BarWidth = 30;
constexpr double QuietSeconds = 1.0;

// A time left as people read it: "45 s", "12 min 05 s", "3 h 20 min", "2 d 07 h".
std::string TimeLeft(double seconds)
{
    const long long total = std::llround(std::max(seconds, 0.0));
    const long long minutes = total / 60;
    const long long hours = minutes / 60;
    const long long days = hours / 24;
    char text[64];
    // 725 seconds, for example, reads "12 min 05 s"; days and hours drop the lower units.
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld d %02lld h", days, hours % 24);
    else if (hours > 0)
        std::snprintf(text, sizeof text, "%lld h %02lld min", hours, minutes % 60);
    else if (minutes > 0)
        std::snprintf(text, sizeof text, "%lld min %02lld s", minutes, total % 60);
    else
        std::snprintf(text, sizeof text, "%lld s", total);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream &out, bool onTerminal, std::string label, std::uint64_t total, Clock clock)
    : out(out), onTerminal(onTerminal), label(std::move(label)), total(total), clock(std::move(clock)),
      start(this->clock())
{
}

void ProgressBar::Show(std::uint64_t done)
{
    const double seconds = std::chrono::duration<double>(clock() - start).count();
    // Off a terminal, in the first second, or with nothing to do, nothing is drawn and drawnWidth
    // stays 0, so Finish writes nothing either.
    if (!onTerminal || seconds < QuietSeconds || total == 0)
        return;
    const double part = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const auto filled = static_cast<std::size_t>(part * BarWidth);
    std::string line = label + " [" + std::string(filled, '#') + std::string(BarWidth - filled, '.') + "] "
        + std::to_string(static_cast<int>(part * 100.0)) + "%";
    // At 0 done there is no rate yet, and the forecast would divide by zero.
    if (part > 0.0)
        line += ", about " + TimeLeft(seconds * (1.0 - part) / part) + " left";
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
