/*
 * Turns an OddsTable into text: a table with aligned columns under a heading on how it was
 * counted, or CSV rows with chances to twelve significant digits. WriteText picks one number of
 * decimals for every percentage in the table. It then builds the cells of each category from best
 * to worst and pads each column to its widest cell. An exact table adds a column of hand counts,
 * and an estimate shows the 95% interval in brackets beside each chance.
 */
#include "TableWriter.h"

#include "Grouped.h"

#include "evaluation/CategoryText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

std::string Fixed(double value, std::int32_t decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Enough decimals to show two digits of the smallest chance or interval end
// that is not zero, so that no row reads 0.00% when it is not.
std::int32_t PercentDecimals(const OddsTable &table)
{
    double smallest = 1.0;
    for (std::int8_t category = 0; category <= BestCategory; ++category) {
        const OddsTable::Interval interval = table.ChanceInterval(category);
        const OddsTable::Interval atLeast = table.ChanceIntervalAtLeast(category);
        for (const double chance : {table.Chance(category), interval.low, interval.high, atLeast.low, atLeast.high})
            if (chance > 0.0)
                smallest = std::min(smallest, chance);
    }
    // This keeps two significant digits of the smallest chance: 0.000012 is 0.0012%, whose log10
    // is -2.92, floored to -3, giving 4 decimals. With no chance above zero, `smallest` stays 1,
    // giving -1 before the clamp to 2 to 12.
    const auto decimals = static_cast<std::int32_t>(1 - std::floor(std::log10(100.0 * smallest)));
    return std::clamp(decimals, 2, 12);
}

// The chance, and its interval in brackets when it has one.
std::string Percent(double chance, OddsTable::Interval interval, std::int32_t decimals)
{
    std::string text = Fixed(100.0 * chance, decimals) + "%";
    // The interval is shown only when its ends differ, so a chance with no spread prints bare.
    if (interval.low != interval.high)
        text += " (" + Fixed(100.0 * interval.low, decimals) + "% to " + Fixed(100.0 * interval.high, decimals) + "%)";
    return text;
}

std::string Odds(const OddsTable &table, std::int8_t category)
{
    const std::uint64_t count = table.Count(category);
    // No hand of this category means none exists in an exact count, but in a sample it only means
    // none was drawn.
    if (count == 0)
        return table.exact ? "never" : "not seen";
    const double oneIn = static_cast<double>(table.hands) / static_cast<double>(count);
    // From 100 on, the odds are whole with grouped digits (7 in 1,000 hands is 142.857, which
    // reads "1 in 143"); below 100 they keep two decimals.
    if (oneIn >= 100.0)
        return "1 in " + Grouped(static_cast<std::uint64_t>(std::llround(oneIn)));
    return "1 in " + Fixed(oneIn, 2);
}

std::string Heading(const OddsTable &table)
{
    std::string heading = std::to_string(table.cards) + " cards from a full pack of 54, jokers wild: ";
    if (table.exact)
        return heading + (table.hands == 1 ? "its one hand" : "all " + Grouped(table.hands) + " hands") +
               " counted";
    return heading + "estimated from " + Grouped(table.hands) + " random hands (seed " +
           std::to_string(table.seed) + "); in brackets, the 95% confidence interval";
}

// The first column to the left, the others to the right.
void WriteColumns(std::ostream &out, const std::vector<Row> &rows)
{
    // Each column is as wide as its widest cell, titles included. There must be at least one row,
    // and each row needs as many cells as the first.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    for (const Row &row : rows) {
        // The first cell is padded after, so it aligns left; the others are padded before, so they
        // align right, three spaces apart.
        std::string line = row[0] + std::string(widths[0] - row[0].size(), ' ');
        for (std::size_t column = 1; column < row.size(); ++column)
            line += "   " + std::string(widths[column] - row[column].size(), ' ') + row[column];
        out << line << '\n';
    }
}

} // namespace

void TableWriter::WriteText(std::ostream &out, const OddsTable &table)
{
    const std::int32_t decimals = PercentDecimals(table);
    std::vector<Row> rows;
    // The titles must match the cells pushed below, so an exact table gains the Hands column here
    // and in each row.
    if (table.exact)
        rows.push_back({"Best hand", "Hands", "Chance", "Odds", "At least this"});
    else
        rows.push_back({"Best hand", "Chance", "Odds", "At least this"});
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        Row row{CategoryText(category)};
        if (table.exact)
            row.push_back(Grouped(table.Count(category)));
        row.push_back(Percent(table.Chance(category), table.ChanceInterval(category), decimals));
        row.push_back(Odds(table, category));
        row.push_back(Percent(table.ChanceAtLeast(category), table.ChanceIntervalAtLeast(category), decimals));
        rows.push_back(row);
    }
    out << Heading(table) << "\n\n";
    WriteColumns(out, rows);
}

void TableWriter::WriteCsvHeader(std::ostream &out)
{
    out << "cards,method,hands,seed,code,category,count,chance,chance_low,chance_high,at_least,at_least_low,"
           "at_least_high\n";
}

void TableWriter::WriteCsv(std::ostream &out, const OddsTable &table)
{
    std::ostringstream rows;
    // Writing to a local stream lets the precision set here leave `out`'s own formatting
    // untouched.
    rows << std::setprecision(12);
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        rows << table.cards << ',' << (table.exact ? "exact" : "estimate") << ',' << table.hands << ',';
        // The seed field stays empty for an exact count, so every row keeps the same number of
        // fields.
        if (!table.exact)
            rows << table.seed;
        const OddsTable::Interval interval = table.ChanceInterval(category);
        const OddsTable::Interval atLeast = table.ChanceIntervalAtLeast(category);
        // The category name is quoted so a comma in it stays within one CSV field.
        rows << ',' << static_cast<int>(category) << ",\"" << CategoryText(category) << "\"," << table.Count(category)
             << ',' << table.Chance(category) << ',' << interval.low << ',' << interval.high << ','
             << table.ChanceAtLeast(category) << ',' << atLeast.low << ',' << atLeast.high << '\n';
    }
    out << rows.str();
}
