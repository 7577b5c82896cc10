#pragma once

#include <QString>

#include <exception>

class QWidget;

// The message as the standard exception report shows it: a full stop is
// added when the last character sorts after '.'.
QString ExceptionMessage(const QString &message);

// The application's standard exception report: a modal box with the
// exception's message, the application title as caption and the error icon.
void ReportException(QWidget *owner, const std::exception &error);
