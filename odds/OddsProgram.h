#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A sampled table forecast to take longer than this says so first.
constexpr double OddsNoticeSeconds = 60.0;

// The whole of quillmere-odds: reads its arguments (without the program's
// name), counts the hands exactly or samples them, and prints the tables.
// Errors go to `err` with a non-zero result: 2 for bad arguments, 1 for a
// failure while running, such as output that cannot be written. The
// progress bar is drawn on `err` only when it is a terminal.
int RunOddsProgram(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err, bool errIsTerminal,
                   double noticeSeconds = OddsNoticeSeconds);
