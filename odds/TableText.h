#pragma once

#include "OddsTable.h"

#include <ostream>
#include <string>
#include <vector>

// Prints odds tables best category first: as a table for reading, or as
// comma-separated values, one row per category, under one header line.

using TableRow = std::vector<std::string>;

// The cells of the table for reading, as WriteTableText prints them: the
// column titles, then one row per category, best first. Whoever shows
// a table elsewhere shows these, so that it reads as the program's.
std::vector<TableRow> TableTextRows(const OddsTable &table);

// How the table was made: "Exact: all 133,784,560 hands counted", or
// "Estimated from ... random hands (seed ...)".
std::string TableMethod(const OddsTable &table);

void WriteTableText(std::ostream &out, const OddsTable &table);
void WriteTableCsvHeader(std::ostream &out);
void WriteTableCsv(std::ostream &out, const OddsTable &table);
