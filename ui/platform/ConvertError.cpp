#include "platform/ConvertError.h"

#include "VisibleText.h"

// The typed text shows with its invisible characters spelled out: a message
// that quoted a zero-width space before "5" as it is would read as if "5"
// were refused.
ConvertError::ConvertError(const QString &text)
    : std::runtime_error("'" + VisibleText(text.toStdString()) + "' is not a valid integer value")
{
}
