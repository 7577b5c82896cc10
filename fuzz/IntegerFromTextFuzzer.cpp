// The count field's conversion against a plain rule of its own: blanks,
// an optional sign, digits 0 to 9, blanks, and nothing else; the number in
// 32 bits. A text that is refused is named whole in the message.
#include "FuzzFailure.h"

#include "VisibleText.h"
#include "platform/ConvertError.h"
#include "platform/IntegerFromText.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

std::optional<std::int32_t> PlainInteger(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(text[end - 1].unicode()))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-'))
        negative = text[begin++] == u'-';
    if (begin == end)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; begin < end; ++begin) {
        const char16_t digit = text[begin].unicode();
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - u'0');
        if (magnitude > std::int64_t{1} << 31)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<std::int32_t> expected = PlainInteger(text);
    try {
        const std::int32_t number = IntegerFromText(text);
        if (!expected || *expected != number)
            FuzzFailure("'" + text.toStdString() + "' read as " + std::to_string(number));
    } catch (const ConvertError &error) {
        if (expected)
            FuzzFailure("'" + text.toStdString() + "' refused");
        // The whole text shows, and nothing in it is invisible any more.
        const std::string message = error.what();
        const std::string after = "' is not a valid integer value";
        if (message.size() < 1 + after.size() || message.front() != '\''
            || message.compare(message.size() - after.size(), after.size(), after) != 0)
            FuzzFailure("message '" + message + "' is not of the conversion error's form");
        const std::string shown = message.substr(1, message.size() - 1 - after.size());
        if (shown != VisibleText(text.toStdString()) || VisibleText(shown) != shown)
            FuzzFailure("message '" + message + "' for a text of " + std::to_string(text.size()));
    }
    return 0;
}
