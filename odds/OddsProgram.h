#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The whole of quillmere-odds: reads its arguments, counts the hands exactly
// or samples them, and prints the tables. Errors go to `err` with a non-zero
// result: 2 for bad arguments, 1 for a failure while running.
class OddsProgram
{
public:
    // A sampled table forecast to take longer than this says so first.
    static constexpr double NoticeSeconds = 60.0;

    // `arguments` without the program's name; the progress bar is drawn on
    // `err` only when it is a terminal. Output that cannot be written is a
    // failure while running.
    static int Run(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err, bool errIsTerminal,
                   double noticeSeconds = NoticeSeconds);
};
