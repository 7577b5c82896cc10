#pragma once

#include <string>

// What the user typed, as a message quotes it: 'like this'.
inline std::string Quoted(const std::string &typed)
{
    return "'" + typed + "'";
}
