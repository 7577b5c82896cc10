#pragma once

#include "Table.h"

#include <QString>

#include <cstdint>

// The signed 32-bit number that the whole text holds: an optional sign, digits
// 0 to 9 and ASCII blanks (space, tab, line breaks) around them; throws
// ConvertError for anything else, a number out of range included.
std::int32_t IntegerFromText(const QString &text);

// The count a draw command reads from the text: its number, or why it has none.
CountEntry CountFromText(const QString &text);
