/*
 * Turns the command-line arguments into an OddsOptions. Parse walks the arguments once and sets
 * flags as it meets them. It holds the card counts, the --without text and the names of
 * sampling-only options until the end, since their checks depend on the whole line: the pack left
 * after --without bounds each count, and a sampling option is accepted only if --estimate appears
 * anywhere. WholeNumber and NumberIn read bounded numbers, and PackWithout builds the pack to draw
 * from. Every problem is thrown as a TextError whose text names the option or value at fault.
 */
#include "OddsOptions.h"

#include "CategoryCounts.h"
#include "NamedCards.h"
#include "Quoted.h"

#include "TextError.h"

#include <limits>

namespace {

// A whole number of decimal digits only, no sign, no spaces; none when it
// is anything else or above `most`.
std::optional<std::uint64_t> WholeNumber(const std::string &text, std::uint64_t most)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        const auto next = static_cast<std::uint64_t>(digit - '0');
        // Stops before value * 10 + next could pass `most` or overflow. With most 54, "55" fails
        // at its second digit since 5 > (54 - 5) / 10 = 4, while "54" passes because 5 is not
        // above (54 - 4) / 10 = 5.
        if (value > (most - next) / 10)
            return std::nullopt;
        value = value * 10 + next;
    }
    return value;
}

std::uint64_t NumberIn(const std::string &text, std::uint64_t fewest, std::uint64_t most, const std::string &what)
{
    const auto value = WholeNumber(text, most);
    // Empty text, a non-digit, a value above `most` and a value below `fewest` all give the same
    // message, quoting the text as typed.
    if (!value || *value < fewest)
        throw TextError(what + " must be a whole number from " + std::to_string(fewest) + " to " + std::to_string(most)
                        + ", not " + Quoted(text));
    return *value;
}

// The full pack less the cards `named`: a hand's worth at least.
CardSet PackWithout(const std::string &named)
{
    CardSet left = CardSet::FullPack();
    try {
        // NamedCards' own error is rethrown with the option's name in front, so the message says
        // where it came from.
        for (const std::int32_t card : NamedCards(named).Indices())
            left = left.Without(card);
    } catch (const TextError &error) {
        throw TextError(std::string("--without: ") + error.what());
    }
    // Removing nothing is refused, as is leaving fewer cards than a hand needs.
    if (left.Size() == CardSet::PackSize)
        throw TextError("--without names no card");
    if (left.Size() < FewestCards)
        throw TextError("--without leaves " + std::to_string(left.Size()) + " cards, fewer than a hand of "
                        + std::to_string(FewestCards));
    return left;
}

}  // namespace

OddsOptions OddsOptions::Parse(const std::vector<std::string> &arguments)
{
    OddsOptions options;
    bool optionsEnded = false;
    std::optional<Method> methodAsked;
    std::vector<std::string> cardCounts;
    std::optional<std::string> without;
    std::vector<std::string> samplingOnly;
    for (std::size_t position = 0; position < arguments.size(); ++position) {
        const std::string &argument = arguments[position];
        // Only the first "--" ends the options; any later one goes on as a card count and so fails
        // as a number.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // Anything not shaped like an option is taken as a number of cards: a bare word, a lone
        // "-", or a dash followed by a digit. So "-3" reaches NumberIn and fails with the range
        // message rather than as an unknown option.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || (argument[1] >= '0' && argument[1] <= '9')) {
            cardCounts.push_back(argument);
            continue;
        }

        // --name value and --name=value alike.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const bool joined = equals != std::string::npos;
        // Without "=", the value is the next argument, and advancing `position` here makes the
        // loop skip it; that argument is taken even if it starts with a dash.
        const auto value = [&]() -> std::string {
            if (joined)
                return argument.substr(equals + 1);
            if (position + 1 == arguments.size())
                throw TextError(name + " needs a value");
            return arguments[++position];
        };
        const auto flag = [&](bool &field) {
            if (joined)
                throw TextError(name + " takes no value");
            field = true;
        };
        // A value only random hands read: an exact count would pass it over.
        const auto samplingNumber = [&](std::uint64_t fewest, std::uint64_t most) {
            samplingOnly.push_back(name);
            return NumberIn(value(), fewest, most, name);
        };
        const auto method = [&](Method chosen) {
            if (joined)
                throw TextError(name + " takes no value");
            // Repeating the same method is allowed; only a mix of the two is refused.
            if (methodAsked && *methodAsked != chosen)
                throw TextError("--exact and --estimate exclude each other");
            methodAsked = chosen;
            options.method = chosen;
        };

        if (name == "--help" || name == "-h")
            flag(options.help);
        else if (name == "--csv")
            flag(options.csv);
        else if (name == "--exact")
            method(Method::Exact);
        else if (name == "--estimate")
            method(Method::Estimate);
        else if (name == "--without")
            without = (without ? *without + " " : "") + value();
        else if (name == "--samples")
            options.samples = samplingNumber(1, MostSamples);
        else if (name == "--seed")
            options.seed = samplingNumber(0, std::numeric_limits<std::uint64_t>::max());
        else if (name == "--threads")
            options.threads = static_cast<std::int32_t>(samplingNumber(1, MostThreads));
        else
            throw TextError("unknown option " + Quoted(argument));
    }
    // The pack is settled before the counts are read, because each count's upper bound is the
    // number of cards left: 50 when four cards are named.
    if (without)
        options.pack = PackWithout(*without);
    const std::string what = without
        ? "the number of cards from the " + std::to_string(options.pack.Size()) + " left after --without"
        : std::string("the number of cards");
    for (const std::string &cards : cardCounts)
        options.cardCounts.push_back(static_cast<std::int32_t>(
            NumberIn(cards, FewestCards, static_cast<std::uint64_t>(options.pack.Size()), what)));
    // Only --help may stand without a number of cards.
    if (options.cardCounts.empty() && !options.help)
        throw TextError("no number of cards given");
    if (!samplingOnly.empty() && options.method != Method::Estimate)
        throw TextError(samplingOnly.front() + " needs --estimate");
    return options;
}

std::string OddsOptions::Usage()
{
    return "Usage: quillmere-odds [options] N...\n"
           "\n"
           "For each N (5 to 54), the chance of each best hand among N cards drawn from a\n"
           "full, freshly shuffled pack of 54 (52 cards and two jokers), or from what is\n"
           "left of it without some cards, jokers wild and the Dead Man Hand above the\n"
           "royal flush, evaluated as Quillmere Card Drawer does.\n"
           "\n"
           "Every hand is counted exactly, from the ranks and suits that hands hold rather\n"
           "than one by one, in well under a second for any N and any cards. --estimate\n"
           "samples random hands instead, a check independent of that count, and gives\n"
           "each chance with its 95% confidence interval.\n"
           "\n"
           "Options:\n"
           "  --without CARDS  draw from the pack less these cards, written as the Decks\n"
           "                   window copies them or as \"10d 3h rj Qs\"\n"
           "  --exact          count every hand exactly (the default)\n"
           "  --estimate       estimate from random hands instead\n"
           "  --samples K      random hands per estimate (default 10,000,000)\n"
           "  --seed S         seed of the random hands (default: a fresh one, printed)\n"
           "  --threads T      threads drawing random hands (default: one per core)\n"
           "  --csv            comma-separated values instead of tables: the exact counts,\n"
           "                   and every chance to 17 significant digits\n"
           "  -h, --help       this text\n"
           "  --               end of the options: numbers of cards only after it\n"
           "\n"
           "Examples: quillmere-odds 5 7 10\n"
           "          quillmere-odds 7 --without \"10d 3h rj Qs\"\n";
}
