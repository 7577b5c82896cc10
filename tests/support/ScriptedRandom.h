#pragma once

#include "RandomNumber.h"

#include <cstddef>
#include <cstdlib>
#include <deque>
#include <utility>

// Puts a scripted generator in the place of RandomNumber while it lives: it
// gives the scripted values in order, then 0 for ever, with which a shuffle
// exchanges each position with itself and so moves nothing. At shuffle step
// k a value v exchanges positions k and k + v % (54 - k): {53} swaps the top
// and bottom cards.
class ScriptedRandom
{
public:
    // `largest`: how far the generator says it reaches (RAND_MAX: as the C library's).
    explicit ScriptedRandom(std::deque<int> values = {}, int largest = RAND_MAX)
    {
        script = std::move(values);
        taken = 0;
        RandomNumber = Next;
        RandomNumberLargest = largest;
    }

    ~ScriptedRandom()
    {
        RandomNumber = replaced;
        RandomNumberLargest = replacedLargest;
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
    int replacedLargest = RandomNumberLargest;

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
