#pragma once

// Stands guard while the application connects to the display. Qt ends the
// program with an abort and several lines of advice when it finds no
// display; instead the program then says so in one line on stderr and exits
// with code 1. Qt's other messages meanwhile are held back and passed on by
// Connected().
class DisplayConnectionGuard
{
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard &) = delete;
    DisplayConnectionGuard &operator=(const DisplayConnectionGuard &) = delete;

    // The application is connected: Qt's messages go their usual way again.
    void Connected();
};
