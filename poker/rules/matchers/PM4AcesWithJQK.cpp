/*
 * Reuses the inherited four-Aces rule, changing the row constant and reported name.
 */
#include "poker/rules/matchers/PM4AcesWithJQK.h"

PM4AcesWithJQK::PM4AcesWithJQK() : PM4AcesWithKQJ(PM4AcesWithKQJ::FOUR_ACES_WITH_JQK) {}

std::string_view PM4AcesWithJQK::ToString() const {
    return "PM4AcesWithJQK";
}
