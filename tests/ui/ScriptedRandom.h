#pragma once

#include <deque>

// Puts a scripted generator in the place of RandomNumber while it lives: it
// gives the scripted values in order, then 0 for ever, with which a shuffle
// exchanges position 0 with itself 54 times and so moves nothing.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::deque<int> values = {});
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    // Appends values to the script.
    void Then(const std::deque<int> &values);

private:
    int (*replaced)();
};
