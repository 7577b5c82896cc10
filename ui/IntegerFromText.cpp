/*
 * Parses base-ten text into a signed 32-bit integer, throwing ConvertError on failure.
 */
#include "IntegerFromText.h"

#include "ConvertError.h"

std::int32_t IntegerFromText(const QString &text)
{
    bool isNumber = false;
    const std::int32_t number = text.toInt(&isNumber, 10);
    if (!isNumber)
        throw ConvertError(text);
    return number;
}
