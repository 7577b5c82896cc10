// Random sequences of deck operations, two bytes each: draw any count (the
// second byte as a signed number), shuffle (the second byte seeds the
// exchanges), sort, evaluate. After each one the deck keeps its invariants,
// and an evaluation gives what CardDraw::Evaluate gives for the same cards
// in a hand of their own.
#include "FuzzFailure.h"

#include "CategoryText.h"
#include "Deck.h"
#include "RandomNumber.h"
#include "TextError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937 exchanges;

int ExchangeNumber()
{
    return static_cast<int>(exchanges() & 0x7fffffff);
}

// The outcome of an evaluation: the category and jokers, or the error's text.
struct Outcome
{
    std::int32_t category;
    std::int32_t jokers;
    std::string error;

    bool operator==(const Outcome &other) const
    {
        return category == other.category && jokers == other.jokers && error == other.error;
    }
};

template <typename Evaluation>
Outcome Evaluated(const Evaluation &evaluation)
{
    std::int32_t jokers = -1;
    try {
        return {evaluation(jokers), jokers, {}};
    } catch (const TextError &error) {
        return {-2, -1, error.what()};
    }
}

// What the deck must hold whatever was done to it; `hand` lists the card
// indices of the last draw.
void CheckInvariants(const Deck &deck, const std::vector<std::int32_t> &hand)
{
    bool seen[Deck::Size] = {};
    for (const std::int32_t index : deck.order) {
        if (index < 0 || index >= Deck::Size || seen[index])
            FuzzFailure("order is not a permutation of the pack");
        seen[index] = true;
    }
    for (std::int32_t index = 0; index < Deck::Size; ++index)
        if (deck.cards[index].index != index || deck.cards[index].suit != Card(index).suit
            || deck.cards[index].rank != Card(index).rank)
            FuzzFailure("card " + std::to_string(index) + " changed");
    if (deck.drawn < 0 || deck.drawn > Deck::Size)
        FuzzFailure("drawn " + std::to_string(deck.drawn));
    const bool blackJokerDealt = std::find(deck.order, deck.order + deck.drawn, 0) != deck.order + deck.drawn;
    if (deck.blackJokerDrawn != blackJokerDealt)
        FuzzFailure("blackJokerDrawn disagrees with the cards dealt");
    if (deck.hand.Count() != static_cast<std::int32_t>(hand.size()))
        FuzzFailure("hand of " + std::to_string(deck.hand.Count()) + " cards, drawn " + std::to_string(hand.size()));
    for (std::int32_t position = 0; position < deck.hand.Count(); ++position)
        if (deck.hand.GetCard(position) != &deck.cards[hand[static_cast<std::size_t>(position)]])
            FuzzFailure("hand position " + std::to_string(position) + " is not the card drawn");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    RandomNumber = ExchangeNumber;
    RandomNumberLargest = 0x7fffffff;
    Deck deck;
    // The same cards in a hand of their own, evaluated as a plain CardDraw.
    Deck reference;
    std::vector<std::int32_t> hand;

    for (std::size_t place = 0; place + 1 < size; place += 2) {
        const std::uint8_t argument = data[place + 1];
        switch (data[place] % 4) {
        case 0: {
            const auto number = static_cast<std::int32_t>(static_cast<std::int8_t>(argument));
            const std::int32_t before = deck.drawn;
            const std::int32_t expected = number > Deck::Size ? 0 : std::min(number, Deck::Size - before);
            if (number < 0) {
                // Refused by the hand, which is left empty.
                try {
                    deck.Draw(number);
                    FuzzFailure("a negative count was drawn");
                } catch (const TextError &) {
                }
                hand.clear();
                reference.hand.Reset(0);
                break;
            }
            const std::int32_t drawn = deck.Draw(number);
            if (drawn != expected)
                FuzzFailure("drew " + std::to_string(drawn) + " of " + std::to_string(number) + " after "
                            + std::to_string(before));
            if (number > Deck::Size)
                break;
            if (deck.drawn != before + drawn)
                FuzzFailure("drawn count not advanced");
            hand.assign(deck.order + before, deck.order + before + drawn);
            reference.hand.Reset(drawn);
            for (std::int32_t position = 0; position < drawn; ++position)
                reference.hand.SetCard(position, &reference.cards[hand[static_cast<std::size_t>(position)]]);
            break;
        }
        case 1:
            exchanges.seed(argument);
            deck.Shuffle();
            break;
        case 2:
            deck.Sort();
            break;
        case 3: {
            std::string text;
            const Outcome got = Evaluated([&](std::int32_t &jokers) { return deck.Evaluate(text, jokers); });
            const Outcome plain = Evaluated([&](std::int32_t &jokers) { return reference.hand.Evaluate(jokers); });
            if (!(got == plain))
                FuzzFailure("Deck::Evaluate gave " + std::to_string(got.category) + " " + got.error
                            + ", CardDraw::Evaluate " + std::to_string(plain.category) + " " + plain.error);
            if (got.error.empty()
                && (deck.category != got.category || deck.jokerCount != got.jokers
                    || text != CategoryText(deck.category)))
                FuzzFailure("Deck::Evaluate kept another result than it gave");
            break;
        }
        }
        if (data[place] % 4 == 1 || data[place] % 4 == 2)
            if (deck.drawn != 0 || deck.jokerCount != 0)
                FuzzFailure("a sort or shuffle left cards dealt");
        CheckInvariants(deck, hand);
    }
    return 0;
}
