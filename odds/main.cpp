#include "OddsProgram.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace {

// Ctrl+C in the middle of a table: the progress bar's line is wiped before
// the program ends as the signal asks, so the shell's prompt starts clean.
void WipeLineAndStop(int signal)
{
    static const char wipe[] = "\r\033[K";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, wipe, sizeof wipe - 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool errIsTerminal = isatty(STDERR_FILENO) == 1;
    if (errIsTerminal)
        std::signal(SIGINT, WipeLineAndStop);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return OddsProgram::Run(arguments, std::cout, std::cerr, errIsTerminal);
}
