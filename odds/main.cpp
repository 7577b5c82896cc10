#include "ErrorTerminal.h"
#include "OddsProgram.h"

#include <iostream>

int main(int argc, char *argv[])
{
    const bool errIsTerminal = ErrorIsTerminal();
    if (errIsTerminal)
        WipeLineOnInterrupt();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return OddsProgram::Run(arguments, std::cout, std::cerr, errIsTerminal);
}
