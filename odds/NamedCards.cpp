/*
 * Parses a list of card names into a CardSet. The text is split into words, a word is joined with
 * a following "joker" where that makes a known name, and each name is looked up case-insensitively
 * in a map built once from every card's short name and letter form.
 */
#include "NamedCards.h"

#include "Quoted.h"

#include "Card.h"
#include "CardName.h"
#include "TextError.h"

#include <map>
#include <vector>

namespace {

// By suit, 1 to 4.
constexpr const char *SuitLetters = "cdhs";

// Only ASCII letters change, so the multi-byte suit symbols in a name pass through as they are.
std::string LowerCase(std::string text)
{
    for (char &letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return text;
}

// Every way a card may be written, in lower case: the name the log gives
// it, and its letters.
std::map<std::string, std::int32_t> CardsByName()
{
    std::map<std::string, std::int32_t> cards;
    for (std::int32_t index = 0; index < CardSet::PackSize; ++index) {
        const Card card(index);
        cards[LowerCase(ShortCardName(card))] = index;
        // Suit 0 is a joker: its letter key is the first byte of its short name followed by j.
        if (card.suit == 0)
            cards[ShortCardName(card).substr(0, 1) + "j"] = index;
        else
            cards[LowerCase(RankSymbol(card.rank)) + SuitLetters[card.suit - 1]] = index;
    }
    return cards;
}

// Splits on spaces, commas, tabs and newlines; a run of separators gives no empty word, and empty
// text gives no words at all.
std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words(1);
    for (const char letter : text) {
        if (letter == ' ' || letter == ',' || letter == '\t' || letter == '\n') {
            if (!words.back().empty())
                words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

}  // namespace

CardSet NamedCards(const std::string &text)
{
    static const std::map<std::string, std::int32_t> cardsByName = CardsByName();
    const std::vector<std::string> words = Words(text);
    CardSet named;
    for (std::size_t word = 0; word < words.size(); ++word) {
        // "black joker" and "red joker" are two words.
        std::string name = words[word];
        // The words are joined only when together they form a known name, so a stray "joker" is
        // looked up on its own and reported as an unknown card.
        if (word + 1 < words.size() && LowerCase(words[word + 1]) == "joker"
            && cardsByName.count(LowerCase(name + " joker")) != 0)
            name += " " + words[++word];
        const auto card = cardsByName.find(LowerCase(name));
        if (card == cardsByName.end())
            throw TextError("unknown card " + Quoted(name));
        if (named.Contains(card->second))
            throw TextError("the card " + Quoted(name) + " is named twice");
        named = named.With(card->second);
    }
    return named;
}
