#pragma once

// The program's start-up under the QApplication that the caller has made:
// titles the application, creates the main window and then the hidden About
// box, and runs the event loop until the window closes. An exception that
// escapes goes to the standard exception report.
void RunDrawerApplication();
