// The odds program's arguments: the input split at its NUL bytes, as a
// command line is. Whatever they are, Parse either refuses them with a
// message or gives options inside their documented ranges, and the cards
// --without leaves out read back from their names as the log writes them.
#include "FuzzFailure.h"

#include "NamedCards.h"
#include "OddsOptions.h"

#include "Card.h"
#include "CardName.h"
#include "TextError.h"
#include "VisibleText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t place = 0; place < size; ++place) {
        if (data[place] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[place]);
    }

    OddsOptions options;
    try {
        options = OddsOptions::Parse(arguments);
    } catch (const TextError &error) {
        const std::string message = error.what();
        if (message.empty())
            FuzzFailure("refused without a message");
        // Whatever the arguments held, the message drives no terminal.
        for (const char byte : message)
            if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F)
                FuzzFailure("a control byte in the message: " + VisibleText(message));
        return 0;
    }
    if (options.cardCounts.empty() && !options.help)
        FuzzFailure("accepted with nothing to do");
    if (options.cardCounts.size() > arguments.size())
        FuzzFailure("more numbers of cards than arguments");
    for (const std::int32_t cards : options.cardCounts)
        if (cards < 5 || cards > 54)
            FuzzFailure("number of cards " + std::to_string(cards));
    if (options.samples < 1 || options.samples > OddsOptions::MostSamples)
        FuzzFailure("samples " + std::to_string(options.samples));
    if (options.threads < 0 || options.threads > OddsOptions::MostThreads)
        FuzzFailure("threads " + std::to_string(options.threads));
    if (options.method == OddsOptions::Method::Exact
        && (options.samples != OddsOptions::DefaultSamples || options.seed || options.threads != 0))
        FuzzFailure("an option of the estimate taken for an exact count");

    const CardSet left = options.pack;
    if ((left.bits & ~CardSet::PackBits) != 0 || left.Size() < 5)
        FuzzFailure("cards left " + std::to_string(left.bits));
    for (const std::int32_t cards : options.cardCounts)
        if (cards > left.Size())
            FuzzFailure(std::to_string(cards) + " cards from " + std::to_string(left.Size()));
    const std::string leftOut = ShortCardNames(CardSet{CardSet::PackBits & ~left.bits});
    if (NamedCards(leftOut).bits != (~left.bits & CardSet::PackBits))
        FuzzFailure("the cards left out do not read back from their names: " + leftOut);
    return 0;
}
