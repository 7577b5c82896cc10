/*
 * Runs the program: it parses the options, then builds one OddsTable per number of cards asked for
 * and writes it as text or CSV. Exact tables come straight from PackOdds. Estimates run
 * SampledCounts with a progress bar on `err`, after a short timed trial that warns when the full
 * run looks long. One seed and one thread count serve every table of a run, and the output is
 * flushed and checked after each table so that a write failure stops the run early.
 */
#include "OddsProgram.h"

#include "NumberWithCommas.h"
#include "OddsOptions.h"
#include "OddsTable.h"
#include "PackOdds.h"
#include "ProgressBar.h"
#include "SampledCounts.h"
#include "TableText.h"

#include "TextError.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char *Name = "quillmere-odds";

std::string Duration(double seconds)
{
    // A unit is used once the time reaches two of it, so 90 seconds stays "90 seconds" while 150
    // becomes "3 minutes" (2.5 rounded).
    const struct
    {
        double size;
        const char *name;
    } units[] = {{365.25 * 24 * 3600, "years"}, {24 * 3600, "days"}, {3600, "hours"}, {60, "minutes"}};
    for (const auto &unit : units)
        if (seconds >= 2 * unit.size)
            return std::to_string(std::llround(seconds / unit.size)) + " " + unit.name;
    return std::to_string(std::llround(seconds)) + " seconds";
}

std::uint64_t FreshSeed()
{
    std::random_device entropy;
    const std::uint64_t high = entropy();
    // random_device gives an unsigned int per call, so two draws fill the high and low halves of
    // the seed.
    return high << 32 | entropy();
}

// Random hands timed before a long estimate: a tenth of a second or so.
constexpr std::uint64_t TrialSamples = 100'000;

const CountProgress Quietly = [](std::uint64_t) {};

// Times a few random hands of the same size, since the work per hand grows
// with the cards.
double SecondsToSample(const CardSet &pack, std::int32_t cards, std::uint64_t samples, std::uint64_t seed,
                       std::int32_t threads)
{
    const auto start = std::chrono::steady_clock::now();
    SampledCounts(pack, cards, TrialSamples, seed, threads, Quietly);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Scales the trial linearly: 0.1 s for 100,000 hands forecasts 10 s for 10,000,000. The
    // trial's counts are thrown away.
    return seconds * static_cast<double>(samples) / static_cast<double>(TrialSamples);
}

OddsTable Table(std::int32_t cards, const OddsOptions &options, std::uint64_t seed, std::int32_t threads,
                std::ostream &err, bool errIsTerminal, double noticeSeconds)
{
    // Well under a second for any size and any cards: no progress bar.
    if (options.method == OddsOptions::Method::Exact)
        return *PackOdds(options.pack, cards);

    OddsTable table;
    table.cards = cards;
    table.pack = options.pack;
    table.exact = false;
    table.seed = seed;
    table.hands = options.samples;
    // Runs no larger than the trial are not worth timing first.
    if (options.samples > TrialSamples) {
        const double seconds = SecondsToSample(options.pack, cards, options.samples, seed, threads);
        if (seconds > noticeSeconds)
            err << Name << ": estimating from " << NumberWithCommas(options.samples) << " random hands of " << cards
                << " cards will take about " << Duration(seconds) << std::endl;
    }
    ProgressBar bar(err, errIsTerminal, std::to_string(cards) + " cards", table.hands);
    const auto progress = [&bar](std::uint64_t done) { bar.Show(done); };
    table.counts = *SampledCounts(options.pack, cards, table.hands, seed, threads, progress);
    // The bar is cleared before the caller writes the table, so no bar remains on the line.
    bar.Finish();
    return table;
}

// Flushes the output and says so when it could not be written, a full disk
// or a closed output: tables nobody receives are not worth counting on.
bool Written(std::ostream &out, std::ostream &err)
{
    if (out.flush())
        return true;
    err << Name << ": could not write the output\n";
    return false;
}

}  // namespace

int RunOddsProgram(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err, bool errIsTerminal,
                   double noticeSeconds)
{
    OddsOptions options;
    try {
        options = OddsOptions::Parse(arguments);
    } catch (const TextError &error) {
        err << Name << ": " << error.what() << "\nTry '" << Name << " --help' for more information.\n";
        return 2;
    }
    if (options.help) {
        out << OddsOptions::Usage();
        return Written(out, err) ? 0 : 1;
    }

    try {
        // hardware_concurrency may report 0 when the count is unknown, so at least one thread is
        // used.
        const auto cores = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
        const std::int32_t threads = options.threads > 0 ? options.threads : cores;
        // Drawn once, so every table of the run shares this seed.
        const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
        if (options.csv)
            WriteTableCsvHeader(out);
        for (std::size_t position = 0; position < options.cardCounts.size(); ++position) {
            const OddsTable table =
                Table(options.cardCounts[position], options, seed, threads, err, errIsTerminal, noticeSeconds);
            if (options.csv) {
                WriteTableCsv(out, table);
            } else {
                // Text tables are separated by a blank line; CSV rows follow their single header
                // with no gap.
                if (position > 0)
                    out << '\n';
                WriteTableText(out, table);
            }
            if (!Written(out, err))
                return 1;
        }
    } catch (const std::exception &error) {
        // Any other failure while counting or writing ends the run with result 1, after the tables
        // already written.
        err << Name << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
