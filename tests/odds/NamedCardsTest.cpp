/*
 * Checks that NamedCards reads a list of card names into the same set CardSetOf makes of their
 * HandNotation form. It also checks that an unknown name, or a card named twice, throws a
 * TextError with a set message.
 */
#include "NamedCards.h"

#include "HandNotation.h"

#include "TextError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Named
{
    std::string text;
    std::string cards;  // as HandNotation writes them
};

// Shows a row by its text alone in parameter names and failure output.
void PrintTo(const Named &row, std::ostream *out)
{
    *out << "'" << row.text << "'";
}

class NamedCardsRead : public testing::TestWithParam<Named>
{
};

TEST_P(NamedCardsRead, EverySpellingOfACard)
{
    EXPECT_EQ(NamedCards(GetParam().text), CardSetOf(GetParam().cards));
}

// Suits may be symbols or letters of either case, tens are written 10, and jokers are one or two
// words in any case. Spaces, tabs and commas separate names, and empty items between commas are
// passed over. No text gives no cards.
INSTANTIATE_TEST_SUITE_P(
    Spellings, NamedCardsRead,
    testing::Values(Named{"10\u2666 3\u2665 red joker Q\u2660", "TD 3H RJ QS"},  // as the Decks window copies them
                    Named{"10d 3h rj Qs", "TD 3H RJ QS"}, Named{"10D,3H,RJ,QS", "TD 3H RJ QS"},
                    Named{" black joker , a\u2663,,  K\u2665\tJc ", "BJ AC KH JC"},
                    Named{"BLACK JOKER Red Joker", "BJ RJ"},
                    Named{"A\u2663 2\u2666 9\u2665 K\u2660 ad 2h 9s kc", "AC 2D 9H KS AD 2H 9S KC"}, Named{"", ""}));

struct Refused
{
    std::string text;
    std::string message;
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << "'" << row.text << "'";
}

class NamedCardsRefuse : public testing::TestWithParam<Refused>
{
};

TEST_P(NamedCardsRefuse, UnknownCardsAndCardsNamedTwice)
{
    try {
        NamedCards(GetParam().text);
        FAIL() << "accepted";
    } catch (const TextError &error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// T is refused for a ten. A joker name must be whole, and the first word that makes no card is the
// one reported. A duplicate is reported as spelled at its second naming.
INSTANTIATE_TEST_SUITE_P(Mistakes, NamedCardsRefuse,
                         testing::Values(Refused{"1d", "unknown card '1d'"}, Refused{"Td", "unknown card 'Td'"},
                                         Refused{"11h", "unknown card '11h'"}, Refused{"10x", "unknown card '10x'"},
                                         Refused{"10", "unknown card '10'"}, Refused{"joker", "unknown card 'joker'"},
                                         Refused{"3h red", "unknown card 'red'"},
                                         Refused{"black jokers", "unknown card 'black'"},
                                         Refused{"10d 10D", "the card '10D' is named twice"},
                                         Refused{"rj 2c red joker", "the card 'red joker' is named twice"},
                                         Refused{"Q\u2660 qs", "the card 'qs' is named twice"}));

}  // namespace
