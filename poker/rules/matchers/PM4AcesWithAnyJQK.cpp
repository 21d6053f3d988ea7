/*
 * Inherits isUnion from PM4AcesWithKQJ and changes just the name and row key.
 */
#include "poker/rules/matchers/PM4AcesWithAnyJQK.h"

PM4AcesWithAnyJQK::PM4AcesWithAnyJQK() : PM4AcesWithKQJ(PM4AcesWithKQJ::FOUR_ACES_WITH_ANY_JQK) {}

std::string_view PM4AcesWithAnyJQK::ToString() const {
    return "PM4AcesWithAnyJQK";
}
