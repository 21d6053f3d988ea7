/*
 * Applies the inherited five-Aces rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMFiveAces.h"

PMFiveAces::PMFiveAces() : PM5Aces(FIVE_ACES) {}

std::string_view PMFiveAces::ToString() const {
    return "PMFiveAces";
}
