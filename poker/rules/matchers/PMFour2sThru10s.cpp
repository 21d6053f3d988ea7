/*
 * Applies the inherited Two-to-Ten rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMFour2sThru10s.h"

PMFour2sThru10s::PMFour2sThru10s() : PM42sThru10s(FOUR4_2s_THRU_10s) {}

std::string_view PMFour2sThru10s::ToString() const {
    return "PMFour2sThru10s";
}
