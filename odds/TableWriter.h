#pragma once

#include "OddsTable.h"

#include <ostream>
#include <string>
#include <vector>

// Prints odds tables best category first: as a table for reading, or as
// comma-separated values, one row per category, under one header line.
class TableWriter
{
public:
    using Row = std::vector<std::string>;

    // The cells of the table for reading, as WriteText prints them: the
    // column titles, then one row per category, best first. Whoever shows
    // a table elsewhere shows these, so that it reads as the program's.
    static std::vector<Row> TextRows(const OddsTable &table);

    // How the table was made: "Exact: all 133,784,560 hands counted", or
    // "Estimated from ... random hands (seed ...)".
    static std::string Method(const OddsTable &table);

    static void WriteText(std::ostream &out, const OddsTable &table);
    static void WriteCsvHeader(std::ostream &out);
    static void WriteCsv(std::ostream &out, const OddsTable &table);
};
