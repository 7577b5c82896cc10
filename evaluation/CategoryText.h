#pragma once

#include <cstdint>
#include <string>

// Highest category code: the Dead Man Hand.
constexpr std::int8_t BestCategory = 12;

// The texts of the category codes 0..12, then the text of every other code.
extern const std::string CategoryTexts[BestCategory + 2];

// The text of a category code 0..12; any other code, -1 included, gives
// "#unable to evaluate hand#". Inline: it follows every evaluation.
inline const std::string &CategoryText(std::int8_t category)
{
    return CategoryTexts[category < 0 || category > BestCategory ? BestCategory + 1 : category];
}
