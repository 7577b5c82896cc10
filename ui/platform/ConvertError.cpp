#include "platform/ConvertError.h"

namespace {

// The message is a C string, which a NUL would cut short: it shows as the
// symbol for NUL instead.
QString Visible(QString text)
{
    return text.replace(QChar::Null, QChar(0x2400));
}

}  // namespace

ConvertError::ConvertError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(Visible(text)).toStdString())
{
}
