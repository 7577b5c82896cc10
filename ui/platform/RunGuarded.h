#pragma once

#include "platform/ExceptionReport.h"

#include <exception>
#include <stdexcept>

class QWidget;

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
