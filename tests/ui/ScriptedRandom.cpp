/*
 * Replaces the global RandomNumber hook with NextScripted for an instance's lifetime. NextScripted
 * pops values from one file-wide queue that the constructor fills and Then extends. The destructor
 * puts the saved hook back and then empties the queue.
 */
#include "ScriptedRandom.h"

#include "model/Tools.h"

namespace {

std::deque<int> script;

int NextScripted()
{
    if (script.empty())
        return 0;
    const int value = script.front();
    script.pop_front();
    return value;
}

} // namespace

ScriptedRandom::ScriptedRandom(std::deque<int> values)
    : replaced(RandomNumber)
{
    script = std::move(values);
    RandomNumber = NextScripted;
}

ScriptedRandom::~ScriptedRandom()
{
    RandomNumber = replaced;
    script.clear();
}

void ScriptedRandom::Then(const std::deque<int> &values)
{
    script.insert(script.end(), values.begin(), values.end());
}
