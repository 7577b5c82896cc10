/*
 * Turns cards into words. Card's suit picks the case: negative for the back card, 0 for the jokers
 * (told apart by rank), 1..4 for the rest. The rank and suit index the name and symbol tables. The
 * plural forms build on ShortCardName, and a CardSet is first expanded into Cards in index order.
 */
#include "CardName.h"

#include "Card.h"

#include <array>

namespace {

// By rank, 2..14; the jokers' ranks 1 and 15 and the back card's 0 have no entry.
constexpr std::array<const char *, 15> RankNames = {nullptr, nullptr, "Two", "Three", "Four",  "Five", "Six", "Seven",
                                                    "Eight", "Nine",  "Ten", "Jack",  "Queen", "King", "Ace"};
// Indexed by rank like RankNames, so entries 0 and 1 stay null.
constexpr std::array<const char *, 15> RankSymbols = {nullptr, nullptr, "2",  "3", "4", "5", "6", "7",
                                                      "8",     "9",     "10", "J", "Q", "K", "A"};

// By suit, 1..4.
constexpr std::array<const char *, 5> SuitNames = {nullptr, "clubs", "diamonds", "hearts", "spades"};
// Indexed by suit 1..4, giving the UTF-8 suit signs the short names end with.
constexpr std::array<const char *, 5> SuitSymbols = {nullptr, "\u2663", "\u2666", "\u2665", "\u2660"};

constexpr std::int32_t BlackJokerRank = 1;

}  // namespace

std::string CardName(const Card &card)
{
    if (card.suit < 0)
        return "Back of a card";
    // Both jokers have suit 0; rank 1 is the black joker and anything else reads as red.
    if (card.suit == 0)
        return card.rank == BlackJokerRank ? "Black joker" : "Red joker";
    // Index 27 gives rank 14 and suit 3, so it reads "Ace of hearts".
    return std::string(RankNames[card.rank]) + " of " + SuitNames[card.suit];
}

std::string ShortCardName(const Card &card)
{
    if (card.suit < 0)
        return "back card";
    if (card.suit == 0)
        return card.rank == BlackJokerRank ? "black joker" : "red joker";
    return std::string(RankSymbol(card.rank)) + SuitSymbols[card.suit];
}

const char *RankSymbol(std::int32_t rank)
{
    // at() throws std::out_of_range for rank 15 and above, and for negative ranks, which the cast
    // makes huge; ranks 0 and 1 give the null entries.
    return RankSymbols.at(static_cast<std::size_t>(rank));
}

std::string ShortCardNames(const std::vector<Card> &cards)
{
    std::string names;
    for (const Card &card : cards)
        names += (names.empty() ? "" : " ") + ShortCardName(card);
    return names;
}

std::string ShortCardNames(const CardSet &cards)
{
    std::vector<Card> held;
    // Indices gives ascending order, so the names come lowest index first.
    for (const std::int32_t index : cards.Indices())
        held.emplace_back(index);
    return ShortCardNames(held);
}

std::string CardCount(std::int32_t count)
{
    if (count == 0)
        return "no cards";
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}
