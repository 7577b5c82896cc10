#include "OddsProgram.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return OddsProgram::Run(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
