#include "exact/RunWatch.h"

namespace {

constexpr std::uint8_t Ace = 0x10;
constexpr std::uint8_t LastFour = 0x0F;

std::int32_t EmptyPlaces(std::uint8_t state)
{
    std::int32_t empty = 0;
    for (std::uint8_t marks = state & LastFour; marks != 0; marks &= static_cast<std::uint8_t>(marks - 1))
        ++empty;
    return empty;
}

// The newest `kept` of the marked empty places.
std::uint8_t Newest(std::uint8_t marks, std::int32_t kept)
{
    std::uint8_t newest = 0;
    for (std::uint8_t bit = 1; bit <= LastFour && kept > 0; bit = static_cast<std::uint8_t>(bit << 1)) {
        if ((marks & bit) != 0) {
            newest |= bit;
            --kept;
        }
    }
    return newest;
}

}  // namespace

std::int32_t RunWatch::RankAt(std::int32_t place)
{
    return place == 0 ? 14 : place + 1;
}

std::int32_t RunWatch::PlaceOf(std::int32_t rank)
{
    return rank == 14 ? 0 : rank - 1;
}

RunWatch::RunWatch(std::int32_t wild, Runs runs) : wild(wild), runs(runs)
{
}

std::uint8_t RunWatch::Next(std::uint8_t state, std::int32_t place, bool held) const
{
    if (runs == Runs::None)
        return Start;
    // From the fifth place on, the last four and this one make a run. The
    // start state marks nothing empty, but its places have all moved out of
    // the last four by then.
    const std::int32_t empty = EmptyPlaces(state) + (held ? 0 : 1);
    if (runs == Runs::All && place >= 4 && empty <= wild)
        return Completed;
    const auto marks = static_cast<std::uint8_t>(((state & LastFour) << 1 | (held ? 0 : 1)) & LastFour);
    const std::uint8_t ace = place == 0 ? (held ? Ace : 0) : (state & Ace);
    return static_cast<std::uint8_t>(Newest(marks, wild + 1) | ace);
}

bool RunWatch::Clear(std::uint8_t state) const
{
    if (runs == Runs::None)
        return true;
    const bool aceHeld = (state & Ace) != 0;
    return EmptyPlaces(state) + (aceHeld ? 0 : 1) > wild;
}
