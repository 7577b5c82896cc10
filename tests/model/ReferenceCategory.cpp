#include "ReferenceCategory.h"

#include <algorithm>
#include <array>

namespace {

enum Category : std::int8_t {
    Nothing,
    JustAnAce,
    LowPair,
    PairOfJacksOrBetter,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
    DeadManHand,
};

constexpr int Eight = 8;
constexpr int Ten = 10;
constexpr int Jack = 11;
constexpr int Queen = 12;
constexpr int King = 13;
constexpr int Ace = 14;
constexpr int Clubs = 1;
constexpr int Diamonds = 2;
constexpr int Spades = 4;

// A card as a player holds it: rank 2 to 14 (the Ace) and suit 1 to 4. A
// joker that is not wild is a blank, rank 0 and suit 0, which matches nothing.
struct PlainCard
{
    int rank = 0;
    int suit = 0;

    bool operator==(const PlainCard &other) const { return rank == other.rank && suit == other.suit; }
};

using FiveCards = std::array<PlainCard, 5>;

bool IsJoker(std::int32_t index)
{
    return index == 0 || index == 53;
}

// The pack runs: the black joker; clubs, diamonds, hearts and spades, each
// from its Ace to its King; the red joker.
PlainCard CardOfIndex(std::int32_t index)
{
    const int suit = (index - 1) / 13 + 1;
    const int face = (index - 1) % 13 + 1;  // 1 the Ace, then 2 to 13
    return {face == 1 ? Ace : face, suit};
}

// The 52 cards that a wild joker may stand for.
const std::vector<PlainCard> EveryCard = [] {
    std::vector<PlainCard> cards;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= Ace; ++rank)
            cards.push_back({rank, suit});
    return cards;
}();

const FiveCards TheDeadManHand = {{{Ace, Clubs}, {Eight, Clubs}, {Jack, Diamonds}, {Ace, Spades}, {Eight, Spades}}};

// Five cards by the ordinary meaning of the poker hands, best first. Two
// pairs and a lone Ace are not looked for here: the program reads them on the
// whole hand (see below).
Category OrdinaryCategory(const FiveCards &five)
{
    std::array<int, Ace + 1> held{};  // cards by rank
    int ranks = 0;                    // different ranks held
    int pairsOrMore = 0;              // ranks held twice or more
    int most = 0;                     // cards of the rank held most
    int lowest = Ace;
    int highest = 0;
    bool oneSuit = true;
    for (const PlainCard &card : five) {
        oneSuit = oneSuit && card.suit != 0 && card.suit == five[0].suit;
        if (card.rank == 0)  // a blank
            continue;
        const int cards = ++held[card.rank];
        ranks += cards == 1;
        pairsOrMore += cards == 2;
        most = std::max(most, cards);
        lowest = std::min(lowest, card.rank);
        highest = std::max(highest, card.rank);
    }
    // Five different ranks in a row. The Ace ends Ten to Ace and begins Ace
    // to Five; no run goes on from the King over the Ace to the Two.
    const bool aceToFive = held[Ace] && held[2] && held[3] && held[4] && held[5];
    const bool straight = ranks == 5 && (highest - lowest == 4 || aceToFive);

    if (oneSuit && straight && lowest == Ten)
        return RoyalFlush;
    if (oneSuit && straight)
        return StraightFlush;
    // Five alike (a joker standing for a card held) count as four: there is no five of a kind.
    if (most >= 4)
        return FourOfAKind;
    if (most == 3 && pairsOrMore == 2)
        return FullHouse;
    if (oneSuit)
        return Flush;
    if (straight)
        return Straight;
    if (most == 3)
        return ThreeOfAKind;
    if (held[Jack] == 2 || held[Queen] == 2 || held[King] == 2 || held[Ace] == 2)
        return PairOfJacksOrBetter;
    if (most == 2)
        return LowPair;
    return Nothing;
}

// A card of the hand. A wild joker stands for any card of the pack, a card
// the hand holds included; any other card is what it is, a joker that is not
// wild being a blank.
struct HandCard
{
    PlainCard card;
    bool wild = false;
};

// Raises `best` to the best ordinary category of any five of the hand's
// cards, each wild joker among them read as every card in turn: fills the
// places of `five` from `place` on with cards of the hand from `from` on.
void BestOfAnyFive(const std::vector<HandCard> &hand, FiveCards &five, std::size_t place, std::size_t from,
                   Category &best)
{
    if (best == RoyalFlush)  // nothing ordinary beats it
        return;
    if (place == five.size()) {
        best = std::max(best, OrdinaryCategory(five));
        return;
    }
    for (std::size_t card = from; card + (five.size() - place) <= hand.size(); ++card) {
        const PlainCard *readings = hand[card].wild ? EveryCard.data() : &hand[card].card;
        const std::size_t ways = hand[card].wild ? EveryCard.size() : 1;
        for (std::size_t way = 0; way < ways; ++way) {
            five[place] = readings[way];
            BestOfAnyFive(hand, five, place + 1, card + 1, best);
        }
    }
}

}  // namespace

std::int8_t ReferenceCategory(const std::vector<std::int32_t> &indices, EvaluationOptions options)
{
    std::vector<HandCard> hand;
    hand.reserve(indices.size());
    std::array<int, Ace + 1> ofRank{};  // the hand's cards by rank, jokers left out
    int jokers = 0;
    for (const std::int32_t index : indices) {
        if (IsJoker(index)) {
            ++jokers;
            hand.push_back({PlainCard{}, options.jokersWild});
        } else {
            hand.push_back({CardOfIndex(index), false});
            ++ofRank[hand.back().card.rank];
        }
    }

    // The Dead Man Hand is its five cards. Jokers stand in for those missing
    // only when they are wild and this hand lets them.
    if (options.deadManEnabled) {
        const auto missing = std::count_if(TheDeadManHand.begin(), TheDeadManHand.end(), [&](const PlainCard &card) {
            return std::none_of(hand.begin(), hand.end(), [&](const HandCard &held) { return held.card == card; });
        });
        const int standIns = options.jokersWild && options.deadManCountsJokers ? jokers : 0;
        if (missing <= standIns)
            return DeadManHand;
    }

    // Every other category is five cards of the hand, and a joker counts in
    // each as the card it best stands for. The full house thus takes in the
    // program's "two pairs and a joker" (the joker makes up a three); where
    // that rule asks more (a three and a joker, a pair and two jokers), the
    // five cards are four of a kind anyway.
    Category best = Nothing;
    FiveCards five;
    BestOfAnyFive(hand, five, 0, 0, best);

    // Two pairs: two ranks each held at least twice in the hand. No joker
    // makes up a pair here (a pair with a joker is three of a kind anyway).
    if (best < TwoPairs && std::count_if(ofRank.begin(), ofRank.end(), [](int cards) { return cards >= 2; }) >= 2)
        best = TwoPairs;
    // Just an Ace: exactly one Ace in the whole hand, jokers not counted.
    if (best < JustAnAce && ofRank[Ace] == 1)
        best = JustAnAce;
    return best;
}
