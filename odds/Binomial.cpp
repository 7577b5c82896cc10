#include "Binomial.h"

std::uint64_t Binomial(std::int32_t n, std::int32_t k)
{
    if (k < 0 || k > n)
        return 0;
    if (k > n - k)
        k = n - k;
    // Each partial product is itself a binomial coefficient, so the division is exact.
    std::uint64_t result = 1;
    for (std::int32_t taken = 1; taken <= k; ++taken)
        result = result * static_cast<std::uint64_t>(n - k + taken) / static_cast<std::uint64_t>(taken);
    return result;
}
