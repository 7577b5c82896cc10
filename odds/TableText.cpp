#include "TableText.h"

#include "NumberWithCommas.h"

#include "CategoryText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The decimals of the chances, as many as the table needs but no more than
// keep it within 80 columns: an exact table has room for ten (the rarest
// chance of any, four of a kind in 51 of the 95,722,852,680 hands of 43
// cards, needs nine), an estimate, whose interval takes two numbers more,
// for six.
constexpr std::int32_t MostExactDecimals = 10;
constexpr std::int32_t MostEstimateDecimals = 6;

std::string Fixed(double value, std::int32_t decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A chance in percent. One that is not nil does not read 0, one that is not
// certain does not read 100: "<0.01%" and ">99.99%" say so instead.
std::string Percent(double chance, std::int32_t decimals)
{
    const std::string text = Fixed(100.0 * chance, decimals);
    const double unit = std::pow(10.0, -decimals);
    if (chance > 0.0 && text == Fixed(0.0, decimals))
        return "<" + Fixed(unit, decimals) + "%";
    if (chance < 1.0 && text == Fixed(100.0, decimals))
        return ">" + Fixed(100.0 - unit, decimals) + "%";
    return text + "%";
}

// Enough decimals to show two digits of the smallest chance or interval end
// shown that is not zero, within the table's room.
std::int32_t PercentDecimals(const OddsTable &table)
{
    double smallest = 1.0;
    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        const OddsTable::Interval interval = table.ChanceInterval(category);
        for (const double chance : {table.Chance(category), interval.low, interval.high, table.ChanceAtLeast(category)})
            if (chance > 0.0)
                smallest = std::min(smallest, chance);
    }
    const auto decimals = static_cast<std::int32_t>(1 - std::floor(std::log10(100.0 * smallest)));
    return std::clamp(decimals, 2, table.exact ? MostExactDecimals : MostEstimateDecimals);
}

std::string Odds(const OddsTable &table, std::int8_t category)
{
    const std::uint64_t count = table.Count(category);
    if (count == 0)
        return "never";
    const double oneIn = static_cast<double>(table.hands) / static_cast<double>(count);
    if (oneIn >= 100.0)
        return "1 in " + NumberWithCommas(static_cast<std::uint64_t>(std::llround(oneIn)));
    return "1 in " + Fixed(oneIn, 2);
}

std::string Heading(const OddsTable &table)
{
    const std::int32_t drawnFrom = table.pack.Size();
    const std::string pack = drawnFrom == CardSet::PackSize
        ? "a full pack of 54"
        : "the " + std::to_string(drawnFrom) + " cards left of a pack of 54";
    return std::to_string(table.cards) + " cards from " + pack + ", jokers wild\n" + TableMethod(table);
}

// The first column to the left, the others to the right.
void WriteColumns(std::ostream &out, const std::vector<TableRow> &rows)
{
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const TableRow &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    for (const TableRow &row : rows) {
        std::string line = row[0] + std::string(widths[0] - row[0].size(), ' ');
        for (std::size_t column = 1; column < row.size(); ++column)
            line += "  " + std::string(widths[column] - row[column].size(), ' ') + row[column];
        out << line << '\n';
    }
}

}  // namespace

// An exact table gives the odds beside each chance, an estimate the interval
// instead: the odds of a sampled chance are no surer than the chance.
std::vector<TableRow> TableTextRows(const OddsTable &table)
{
    const std::int32_t decimals = PercentDecimals(table);
    std::vector<TableRow> rows;
    rows.push_back({"Best hand", "Chance", table.exact ? "Odds" : "95% interval", "At least this"});
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        const OddsTable::Interval interval = table.ChanceInterval(category);
        rows.push_back({CategoryText(category), Percent(table.Chance(category), decimals),
                        table.exact ? Odds(table, category)
                                    : Percent(interval.low, decimals) + " to " + Percent(interval.high, decimals),
                        Percent(table.ChanceAtLeast(category), decimals)});
    }
    return rows;
}

std::string TableMethod(const OddsTable &table)
{
    if (table.exact)
        return "Exact: "
            + (table.hands == 1 ? std::string("its one hand") : "all " + NumberWithCommas(table.hands) + " hands")
            + " counted";
    return "Estimated from " + NumberWithCommas(table.hands) + " random hands (seed " + std::to_string(table.seed) + ")"
        + (table.exactTooSlow ? ": the exact count took too long" : "");
}

void WriteTableText(std::ostream &out, const OddsTable &table)
{
    out << Heading(table) << "\n\n";
    WriteColumns(out, TableTextRows(table));
}

void WriteTableCsvHeader(std::ostream &out)
{
    out << "cards,drawn_from,method,hands,seed,code,category,count,chance,chance_low,chance_high,at_least,"
           "at_least_low,at_least_high\n";
}

// The counts are the exact figures; each chance has the 17 significant
// digits that read back as the same double.
void WriteTableCsv(std::ostream &out, const OddsTable &table)
{
    std::ostringstream rows;
    rows << std::setprecision(std::numeric_limits<double>::max_digits10);
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        rows << table.cards << ',' << table.pack.Size() << ',' << (table.exact ? "exact" : "estimate") << ','
             << table.hands << ',';
        if (!table.exact)
            rows << table.seed;
        const OddsTable::Interval interval = table.ChanceInterval(category);
        const OddsTable::Interval atLeast = table.ChanceIntervalAtLeast(category);
        rows << ',' << static_cast<int>(category) << ",\"" << CategoryText(category) << "\"," << table.Count(category)
             << ',' << table.Chance(category) << ',' << interval.low << ',' << interval.high << ','
             << table.ChanceAtLeast(category) << ',' << atLeast.low << ',' << atLeast.high << '\n';
    }
    out << rows.str();
}
