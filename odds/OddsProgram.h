#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The whole of quillmere-odds: reads its arguments, counts or samples the
// hands and prints the tables. Errors go to `err` with a non-zero result:
// 2 for bad arguments, 1 for a failure while running.
class OddsProgram
{
public:
    // Up to this many hands are counted one by one unless the user asks
    // otherwise: 8 cards (1,040,465,790 hands) are, 9 are not.
    static constexpr std::uint64_t ExactLimit = 1'100'000'000;

    // A sampled table forecast to take longer than this says so first.
    static constexpr double NoticeSeconds = 60.0;

    // `arguments` without the program's name; the progress bar is drawn on
    // `err` only when it is a terminal. Output that cannot be written is a
    // failure while running.
    static int Run(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
                   bool errIsTerminal, double noticeSeconds = NoticeSeconds);
};
