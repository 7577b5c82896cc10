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

// Enough decimals to show two digits of the smallest chance or half-width
// that is not zero, so that no row reads 0.00% when it is not.
std::int32_t PercentDecimals(const OddsTable &table)
{
    double smallest = 1.0;
    for (std::int8_t category = 0; category <= BestCategory; ++category)
        for (const double chance : {table.Chance(category), table.HalfWidth(category),
                                    table.ChanceAtLeast(category), table.HalfWidthAtLeast(category)})
            if (chance > 0.0)
                smallest = std::min(smallest, chance);
    const auto decimals = static_cast<std::int32_t>(1 - std::floor(std::log10(100.0 * smallest)));
    return std::clamp(decimals, 2, 12);
}

std::string Percent(double chance, double halfWidth, bool exact, std::int32_t decimals)
{
    std::string text = Fixed(100.0 * chance, decimals) + "%";
    if (!exact)
        text += " +/- " + Fixed(100.0 * halfWidth, decimals) + "%";
    return text;
}

std::string Odds(const OddsTable &table, std::int8_t category)
{
    const std::uint64_t count = table.Count(category);
    if (count == 0)
        return table.exact ? "never" : "not seen";
    const double oneIn = static_cast<double>(table.hands) / static_cast<double>(count);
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
           std::to_string(table.seed) + "); +/- is the 95% confidence half-width";
}

// The first column to the left, the others to the right.
void WriteColumns(std::ostream &out, const std::vector<Row> &rows)
{
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    for (const Row &row : rows) {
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
    if (table.exact)
        rows.push_back({"Best hand", "Hands", "Chance", "Odds", "At least this"});
    else
        rows.push_back({"Best hand", "Chance", "Odds", "At least this"});
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        Row row{CategoryText(category)};
        if (table.exact)
            row.push_back(Grouped(table.Count(category)));
        row.push_back(Percent(table.Chance(category), table.HalfWidth(category), table.exact, decimals));
        row.push_back(Odds(table, category));
        row.push_back(Percent(table.ChanceAtLeast(category), table.HalfWidthAtLeast(category), table.exact,
                              decimals));
        rows.push_back(row);
    }
    out << Heading(table) << "\n\n";
    WriteColumns(out, rows);
}

void TableWriter::WriteCsvHeader(std::ostream &out)
{
    out << "cards,method,hands,seed,code,category,count,chance,chance_half_width,at_least,at_least_half_width\n";
}

void TableWriter::WriteCsv(std::ostream &out, const OddsTable &table)
{
    std::ostringstream rows;
    rows << std::setprecision(12);
    for (std::int8_t category = BestCategory; category >= 0; --category) {
        rows << table.cards << ',' << (table.exact ? "exact" : "estimate") << ',' << table.hands << ',';
        if (!table.exact)
            rows << table.seed;
        rows << ',' << static_cast<int>(category) << ",\"" << CategoryText(category) << "\","
             << table.Count(category) << ',' << table.Chance(category) << ',' << table.HalfWidth(category) << ','
             << table.ChanceAtLeast(category) << ',' << table.HalfWidthAtLeast(category) << '\n';
    }
    out << rows.str();
}
