#include "exact/SuitCardQuery.h"

#include "CardTally.h"
#include "exact/RunWatch.h"

#include "Card.h"
#include "Deck.h"

std::array<std::uint16_t, SuitCardQuery::Suits> SuitCardQuery::Required() const
{
    std::array<std::uint16_t, Suits> required{};
    if (!deadMan)
        return required;
    for (std::int32_t index = 0; index < Deck::Size; ++index) {
        if ((CardTallyBits::DeadManCards & CardTallyBits::Bit(index)) == 0)
            continue;
        const Card card(index);
        required[static_cast<std::size_t>(card.suit - 1)] |=
            static_cast<std::uint16_t>(1u << RunWatch::PlaceOf(card.rank));
    }
    return required;
}
