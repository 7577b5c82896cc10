#pragma once

#include "OddsTable.h"

#include <ostream>

// Prints odds tables best category first: as a table for reading, or as
// comma-separated values, one row per category, under one header line.
class TableWriter
{
public:
    static void WriteText(std::ostream &out, const OddsTable &table);
    static void WriteCsvHeader(std::ostream &out);
    static void WriteCsv(std::ostream &out, const OddsTable &table);
};
