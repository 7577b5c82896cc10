#pragma once

#include "RandomNumber.h"

#include <cstddef>
#include <deque>
#include <utility>

// Puts a scripted generator in the place of RandomNumber while it lives: it
// gives the scripted values in order, then 0 for ever, with which a shuffle
// exchanges position 0 with itself 54 times and so moves nothing.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::deque<int> values = {})
    {
        script = std::move(values);
        taken = 0;
        RandomNumber = Next;
    }

    ~ScriptedRandom()
    {
        RandomNumber = replaced;
        script.clear();
    }

    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    // Appends values to the script.
    void Then(const std::deque<int> &values) { script.insert(script.end(), values.begin(), values.end()); }

    // How many numbers the generator has given, the zeros after the script included.
    std::size_t Taken() const { return taken; }

private:
    inline static std::deque<int> script;
    inline static std::size_t taken = 0;
    int (*replaced)() = RandomNumber;

    static int Next()
    {
        ++taken;
        if (script.empty())
            return 0;
        const int value = script.front();
        script.pop_front();
        return value;
    }
};
