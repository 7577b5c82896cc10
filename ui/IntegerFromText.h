#pragma once

#include <QString>

#include <cstdint>

// The signed 32-bit number a text holds, blanks around it allowed; throws
// ConvertError for anything else, a number out of range included.
std::int32_t IntegerFromText(const QString &text);
