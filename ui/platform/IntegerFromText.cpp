#include "platform/IntegerFromText.h"

#include "platform/ConvertError.h"

std::int32_t IntegerFromText(const QString &text)
{
    // Qt's conversion reads a NUL as the end of the text: "7", NUL, "abc"
    // would pass as 7.
    bool isNumber = !text.contains(QChar::Null);
    const std::int32_t number = isNumber ? text.toInt(&isNumber, 10) : 0;
    if (!isNumber)
        throw ConvertError(text);
    return number;
}

CountEntry CountFromText(const QString &text)
{
    try {
        return {IntegerFromText(text), {}};
    } catch (const ConvertError &error) {
        return {std::nullopt, error.what()};
    }
}
