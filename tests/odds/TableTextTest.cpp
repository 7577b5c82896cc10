/*
 * Checks the text and CSV forms of an odds table by writing small hand-built tables and reading
 * the output back. The text is split into lines and cells at runs of two or more spaces. Rows are
 * found by category from a fixed layout: two heading lines, a blank, column titles, then the
 * categories best first. Exact tables show odds beside each chance, while estimates show a 95%
 * interval and the seed. The CSV form has one header and thirteen rows per table.
 */
#include "TableText.h"

#include "CategoryText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

// The lines of the text, each split into its cells at runs of two or more
// spaces; the cells themselves hold single spaces at most.
std::vector<Cells> Lines(const std::string &text)
{
    std::vector<Cells> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Starting with one empty cell makes a blank line one empty cell, so the blank under the
        // heading still counts as a line.
        Cells cells{""};
        for (std::size_t place = 0; place < line.size(); ++place) {
            if (line.compare(place, 2, "  ") != 0) {
                cells.back() += line[place];
                continue;
            }
            // The - 1 lets the loop's increment land on the first non-space. A line ending in
            // spaces leaves place at npos - 1, ending the loop with an empty last cell.
            place = line.find_first_not_of(' ', place) - 1;
            cells.emplace_back();
        }
        lines.push_back(cells);
    }
    return lines;
}

std::vector<Cells> Written(const OddsTable &table)
{
    std::ostringstream out;
    WriteTableText(out, table);
    return Lines(out.str());
}

// The row of the category: the heading's two lines, a blank line and the
// column titles come first, then the categories best first.
const Cells &RowOf(const std::vector<Cells> &lines, std::int8_t category)
{
    return lines.at(static_cast<std::size_t>(4 + BestCategory - category));
}

TEST(TableText, ExactTableListsChancesAndOddsBestFirst)
{
    OddsTable table;
    table.cards = 6;
    table.hands = 1000;
    table.counts[12] = 1;
    table.counts[4] = 249;
    table.counts[0] = 750;
    const auto lines = Written(table);

    ASSERT_EQ(lines.size(), 4u + 13u);
    EXPECT_EQ(lines[0], Cells{"6 cards from a full pack of 54, jokers wild"});
    EXPECT_EQ(lines[1], Cells{"Exact: all 1,000 hands counted"});
    EXPECT_EQ(lines[3], (Cells{"Best hand", "Chance", "Odds", "At least this"}));
    EXPECT_EQ(RowOf(lines, 12), (Cells{"the Dead Man Hand", "0.10%", "1 in 1,000", "0.10%"}));
    EXPECT_EQ(RowOf(lines, 5), (Cells{"three of a kind", "0.00%", "never", "0.10%"}));
    // 249 in 1000 is 1 in 4.016, shown as 4.02; at least this adds the one Dead Man Hand to reach
    // 250, which is 25.00%.
    EXPECT_EQ(RowOf(lines, 4), (Cells{"two pairs", "24.90%", "1 in 4.02", "25.00%"}));
    EXPECT_EQ(RowOf(lines, 0), (Cells{"nothing", "75.00%", "1 in 1.33", "100.00%"}));
    for (std::int8_t category = BestCategory; category >= 0; --category)
        EXPECT_EQ(RowOf(lines, category).front(), CategoryText(category));
}

// One hand in ten million must not read 0.00%: the decimals follow the
// smallest chance in the table.
TEST(TableText, RareChancesKeepTwoDigits)
{
    OddsTable table;
    table.cards = 7;
    table.hands = 10'000'000;
    table.counts[12] = 1;
    table.counts[0] = table.hands - 1;
    const auto lines = Written(table);

    // 1 in 10,000,000 is 0.00001%, shown with two significant digits.
    EXPECT_EQ(RowOf(lines, 12)[1], "0.000010%");
    EXPECT_EQ(RowOf(lines, 12)[2], "1 in 10,000,000");
    EXPECT_EQ(RowOf(lines, 0)[1], "99.999990%");
}

// Where the decimals run out, a chance that is not nil or not certain says
// so rather than read 0% or 100%.
TEST(TableText, ChancesBeyondTheDecimalsReadAsBounds)
{
    OddsTable exact;
    exact.cards = 40;
    exact.hands = 1'000'000'000'000'000;
    exact.counts[12] = 1;
    exact.counts[0] = exact.hands - 1;
    const auto exactLines = Written(exact);
    // One in 10^18 lies beyond the ten decimals an exact table shows, while the certain at-least
    // chance of nothing reads 100.0000000000% with no bound.
    EXPECT_EQ(RowOf(exactLines, 12)[1], "<0.0000000001%");
    EXPECT_EQ(RowOf(exactLines, 0)[1], ">99.9999999999%");
    EXPECT_EQ(RowOf(exactLines, 0)[3], "100.0000000000%");

    OddsTable sampled = exact;
    sampled.exact = false;
    const auto sampledLines = Written(sampled);
    // An estimate stops at six decimals, and both ends of its interval fall below that.
    EXPECT_EQ(RowOf(sampledLines, 12)[1], "<0.000001%");
    EXPECT_EQ(RowOf(sampledLines, 12)[2], "<0.000001% to <0.000001%");
}

TEST(TableText, EstimateShowsSeedIntervalsAndUnseenCategories)
{
    OddsTable table;
    table.cards = 10;
    table.exact = false;
    table.hands = 10'000;
    table.seed = 77;
    table.counts[8] = 2'500;
    table.counts[2] = 7'500;
    const auto lines = Written(table);

    EXPECT_EQ(lines[0], Cells{"10 cards from a full pack of 54, jokers wild"});
    EXPECT_EQ(lines[1], Cells{"Estimated from 10,000 random hands (seed 77)"});
    EXPECT_EQ(lines[3], (Cells{"Best hand", "Chance", "95% interval", "At least this"}));
    // The unseen categories' upper end, 0.038%, sets three decimals; no end
    // lies below 0% or above 100%.
    const std::string unseen = "0.000% to 0.038%";
    EXPECT_EQ(RowOf(lines, 8), (Cells{"a full house", "25.000%", "24.161% to 25.858%", "25.000%"}));
    EXPECT_EQ(RowOf(lines, 9), (Cells{"four of a kind", "0.000%", unseen, "0.000%"}));
    // 2,500 plus 7,500 seen make every sampled hand at least a low pair; the at-least column shows
    // the chance alone, without an interval.
    EXPECT_EQ(RowOf(lines, 2), (Cells{"a low pair", "75.000%", "74.142% to 75.839%", "100.000%"}));
    EXPECT_EQ(RowOf(lines, 0), (Cells{"nothing", "0.000%", unseen, "100.000%"}));
}

TEST(TableText, CsvGivesOneRowPerCategoryUnderOneHeader)
{
    OddsTable exact;
    exact.cards = 5;
    exact.hands = 4;
    exact.counts[12] = 1;
    exact.counts[0] = 3;
    OddsTable sampled = exact;
    sampled.cards = 9;
    sampled.exact = false;
    sampled.seed = 3;

    std::ostringstream out;
    WriteTableCsvHeader(out);
    WriteTableCsv(out, exact);
    WriteTableCsv(out, sampled);
    std::vector<std::string> rows;
    std::istringstream in(out.str());
    for (std::string row; std::getline(in, row);)
        rows.push_back(row);

    // Two tables of thirteen rows each sit under a single header, so row 14 opens the second
    // table.
    ASSERT_EQ(rows.size(), 1u + 2 * 13u);
    EXPECT_EQ(rows[0],
              "cards,drawn_from,method,hands,seed,code,category,count,chance,chance_low,chance_high,at_least,"
              "at_least_low,at_least_high");
    EXPECT_EQ(rows[1], "5,54,exact,4,,12,\"the Dead Man Hand\",1,0.25,0.25,0.25,0.25,0.25,0.25");
    // An exact table leaves the seed empty and writes a certain chance as plain 1.
    EXPECT_EQ(rows[13], "5,54,exact,4,,0,\"nothing\",3,0.75,0.75,0.75,1,1,1");
    // The estimate is checked only up to its chance, since its interval columns differ from the
    // exact ones.
    EXPECT_EQ(rows[14].rfind("9,54,estimate,4,3,12,\"the Dead Man Hand\",1,0.25,", 0), 0u) << rows[14];
    EXPECT_EQ(rows[26].rfind("9,54,estimate,4,3,0,\"nothing\",3,0.75,", 0), 0u) << rows[26];
}

// A chance such as 1/3 reads back as the very double the program had, and
// the count beside it is the exact figure.
TEST(TableText, CsvChancesReadBackAsTheSameDouble)
{
    OddsTable table;
    table.cards = 7;
    table.pack = CardSet::FullPack().Without(0).Without(53);
    table.hands = 95'722'852'680;
    table.counts[9] = 51;
    table.counts[0] = table.hands - 51;

    std::ostringstream out;
    WriteTableCsv(out, table);
    std::istringstream in(out.str());
    std::string row;
    std::getline(in, row);
    // Without a header, the fourth line is category 9, after 12, 11 and 10.
    std::getline(in, row);
    std::getline(in, row);
    std::getline(in, row);
    const std::string start = "7,52,exact,95722852680,,9,\"four of a kind\",51,";
    ASSERT_EQ(row.rfind(start, 0), 0u) << row;
    const std::string chance = row.substr(start.size(), row.find(',', start.size()) - start.size());
    // Equality with the computed double shows the chance is written with enough digits to read
    // back exactly.
    EXPECT_EQ(std::strtod(chance.c_str(), nullptr), table.Chance(9)) << chance;
}

TEST(TableText, HeadingSaysHowManyCardsTheDrawComesFromAndWhyItIsAnEstimate)
{
    OddsTable table;
    table.cards = 7;
    table.pack = CardSet::FullPack().Without(10).Without(53);
    table.exact = false;
    table.exactTooSlow = true;
    table.hands = 1'000'000;
    table.seed = 7;
    table.counts[0] = table.hands;
    const auto lines = Written(table);
    // Cards 10 and 53 are gone, so the heading names the 52 left; exactTooSlow adds the reason to
    // the second line.
    EXPECT_EQ(lines[0], Cells{"7 cards from the 52 cards left of a pack of 54, jokers wild"});
    EXPECT_EQ(lines[1], Cells{"Estimated from 1,000,000 random hands (seed 7): the exact count took too long"});
}

}  // namespace
