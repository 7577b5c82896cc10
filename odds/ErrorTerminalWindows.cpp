#include "ErrorTerminal.h"

#include <windows.h>

#include <cstdio>

namespace {

HANDLE ErrorHandle()
{
    return GetStdHandle(STD_ERROR_HANDLE);
}

// Runs on a thread of its own while the counting threads go on: it holds
// standard error from then on, so that no progress is drawn over the wiped
// line before Windows ends the program.
BOOL WINAPI WipeLineAndStop(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    _lock_file(stderr);
    std::fflush(stderr);
    CONSOLE_SCREEN_BUFFER_INFO console;
    if (GetConsoleScreenBufferInfo(ErrorHandle(), &console)) {
        const COORD lineStart{0, console.dwCursorPosition.Y};
        DWORD written = 0;
        FillConsoleOutputCharacterW(ErrorHandle(), L' ', static_cast<DWORD>(console.dwSize.X), lineStart, &written);
        SetConsoleCursorPosition(ErrorHandle(), lineStart);
    }
    // Windows' own handler ends the program as Ctrl+C always does.
    return FALSE;
}

}  // namespace

bool ErrorIsTerminal()
{
    // A console, not merely a character device: NUL is one too.
    DWORD mode = 0;
    return GetConsoleMode(ErrorHandle(), &mode) != 0;
}

void WipeLineOnInterrupt()
{
    SetConsoleCtrlHandler(WipeLineAndStop, TRUE);
}
