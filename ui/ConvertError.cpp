/*
 * An exception saying that the given text is not a valid integer.
 */
#include "ConvertError.h"

ConvertError::ConvertError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}
