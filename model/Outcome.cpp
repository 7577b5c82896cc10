/*
 * Joins an evaluation's text to its jokers note with one space, when there is a note.
 */
#include "Outcome.h"

std::string Evaluation::TextWithJokers() const
{
    const std::string note = JokersNote(jokers);
    return note.empty() ? text : text + ' ' + note;
}

const char *JokersNote(std::int32_t jokers)
{
    return jokers == 1 ? "(with one joker)" : jokers == 2 ? "(with two jokers)" : "";
}
