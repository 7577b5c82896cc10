#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, as typed, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char *argv[]);
