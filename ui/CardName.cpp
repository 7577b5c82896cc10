#include "ui/CardName.h"

#include "model/Card.h"

#include <array>

namespace {

// By rank, 2..14; the jokers' ranks 1 and 15 and the back card's 0 have no entry.
constexpr std::array<const char *, 15> RankNames = {
    nullptr, nullptr, "Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
    "Nine", "Ten", "Jack", "Queen", "King", "Ace"};

// By suit, 1..4.
constexpr std::array<const char *, 5> SuitNames = {nullptr, "clubs", "diamonds", "hearts", "spades"};

constexpr std::int32_t BlackJokerRank = 1;

} // namespace

QString CardName(const Card &card)
{
    if (card.suit < 0)
        return QStringLiteral("Back of a card");
    if (card.suit == 0)
        return card.rank == BlackJokerRank ? QStringLiteral("Black joker") : QStringLiteral("Red joker");
    return QStringLiteral("%1 of %2").arg(QLatin1String(RankNames[card.rank]), QLatin1String(SuitNames[card.suit]));
}
