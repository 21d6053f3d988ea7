/*
 * Compares and filters cards by splitting a poker number into rank (tens) and suit code (last
 * digit).
 */
#include "poker/rules/PukerExtent.h"

#include <algorithm>

namespace {

// Natural cards run from 11 (Ace of hearts) to 134 (King of clubs).
constexpr int HighestNaturalCode = 134;

} // namespace

bool PukerExtent::IsPukerEquel(int a, int b, int c) {
    // One code equal to c is enough, whatever the other card is; passing -1 leaves just the rank
    // comparison, where 52 and 53 match.
    if (c != -1 && (c == a || c == b)) {
        return true;
    }
    return GetPukerIndex(a) == GetPukerIndex(b);
}

bool PukerExtent::IsPukerFlush(int a, int b) {
    // Checked first because the last digit of a higher code could equal a real suit code.
    if (a > HighestNaturalCode || b > HighestNaturalCode) {
        return false;
    }
    return GetPukerType(a) == GetPukerType(b);
}

void PukerExtent::RemoveAtPuker(std::vector<int>& pukers, int puker) {
    const int rank = GetPukerIndex(puker);
    std::erase_if(pukers, [rank](int entry) { return GetPukerIndex(entry) == rank; });
}

std::optional<std::vector<int>> PukerExtent::ToPukerIndex(std::span<const int> pukers) {
    if (pukers.empty()) {
        return std::nullopt;
    }
    std::vector<int> ranks(pukers.size());
    std::ranges::transform(pukers, ranks.begin(), GetPukerIndex);
    return ranks;
}
