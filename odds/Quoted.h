#pragma once

#include "VisibleText.h"

#include <string>

// What the user typed, as a message quotes it: 'like this', with whatever
// prints as nothing shown as its code point, so that an argument can neither
// hide in the message nor drive the terminal the message is written to.
inline std::string Quoted(const std::string &typed)
{
    return "'" + VisibleText(typed) + "'";
}
