#pragma once

// Standard error as the progress bar sees it, on Linux a terminal and on
// Windows a console.

// Whether standard error is a terminal, where the progress bar is drawn.
bool ErrorIsTerminal();

// From now on Ctrl+C wipes the line on standard error, where the progress bar
// may stand, before the program ends as Ctrl+C asks, so that the prompt
// starts clean.
void WipeLineOnInterrupt();
