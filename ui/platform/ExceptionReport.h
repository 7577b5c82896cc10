#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

class QWidget;

// The message as the standard exception report shows it: a full stop is
// added when the last character sorts after '.'.
QString ExceptionMessage(const QString &message);

// The application's standard exception report: a modal box with the
// exception's message, the application title as caption and the error icon.
void ReportException(QWidget *owner, const std::exception &error);

// Runs an event handler's body so that nothing it throws reaches Qt's event
// loop: whatever escapes goes to the standard exception report.
template <typename Body>
void RunGuarded(QWidget *owner, Body &&body)
{
    try {
        body();
    } catch (const std::exception &error) {
        ReportException(owner, error);
    } catch (...) {
        ReportException(owner, std::runtime_error("Unknown exception"));
    }
}
