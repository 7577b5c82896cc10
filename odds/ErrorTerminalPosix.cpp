/*
 * Tells whether standard error is a terminal, and on SIGINT erases the current line with a
 * carriage return and an erase-to-end escape.
 */
#include "ErrorTerminal.h"

#include <unistd.h>

#include <csignal>

namespace {

void WipeLineAndStop(int signal)
{
    static const char wipe[] = "\r\033[K";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, wipe, sizeof wipe - 1);
    // Restoring the default action and raising the signal again ends the program as an uncaught
    // Ctrl+C would.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

bool ErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

void WipeLineOnInterrupt()
{
    std::signal(SIGINT, WipeLineAndStop);
}
