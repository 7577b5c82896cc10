#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own, from
// construction until Wait(). Reading it takes several milliseconds, which a
// program otherwise spends at its first text, once it has connected to the
// display; begun first, the two go on side by side. Where Qt takes its fonts
// from elsewhere, or no thread can start, this does nothing and the fonts
// load as they always do. Starting it makes the program's threads share one
// heap.
class FontConfigurationLoader
{
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();

    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

    // Returns once the configuration is read. Call it before the first text
    // is laid out: the font system is not to be used from two threads.
    void Wait();

private:
    std::thread reader;
};
