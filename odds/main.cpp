/*
 * Entry point: wraps the command line and runs the odds program on the standard output and error
 * streams.
 */
#include "Arguments.h"
#include "ErrorTerminal.h"
#include "OddsProgram.h"

#include <iostream>

int main(int argc, char *argv[])
{
    const bool errIsTerminal = ErrorIsTerminal();
    // Line wiping is set up only when the error stream is a terminal.
    if (errIsTerminal)
        WipeLineOnInterrupt();
    return RunOddsProgram(ProgramArguments(argc, argv), std::cout, std::cerr, errIsTerminal);
}
