#pragma once

#include <QString>

#include <stdexcept>

// The platform's error for a text that is not a whole number. It is not a
// text error: the commands let it pass to the standard exception report.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const QString &text);
};
