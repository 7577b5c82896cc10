#include "Outcome.h"

const char *JokersNote(std::int32_t jokers)
{
    return jokers == 1 ? "(with one joker)" : jokers == 2 ? "(with two jokers)" : "";
}
