/*
 * Shows an exception's message in a critical box captioned with the application title.
 */
#include "platform/ExceptionReport.h"

#include "platform/ApplicationTitle.h"
#include "platform/MessageBox.h"

#include <QMessageBox>

QString ExceptionMessage(const QString &message)
{
    // "Bad value" becomes "Bad value."; a text ending in '.', '!' or ')' stays as it is, since
    // those sort at or before '.'.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ReportException(QWidget *owner, const std::exception &error)
{
    ShowMessageBox(owner, ExceptionMessage(QString::fromUtf8(error.what())), QString::fromUtf8(ApplicationTitle),
                   QMessageBox::Critical);
}
