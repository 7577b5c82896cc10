#pragma once

#include <QApplication>

// The program: the application object titled "Quillmere Card Drawer", the
// main window created first and then the hidden About box.
class DrawerApplication
{
public:
    // `argc` must outlive the application, as QApplication requires.
    DrawerApplication(int &argc, char **argv);

    // Creates the windows, shows the main one and runs the event loop until
    // it closes. An exception that escapes goes to the standard exception
    // report.
    void Run();

private:
    QApplication application;
};
