#pragma once

#include <stdexcept>

// An error whose whole message is its text; the window's commands catch it
// and show what() in a message box.
class TextError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
