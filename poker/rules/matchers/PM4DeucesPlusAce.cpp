/*
 * Runs the inherited wild-cards-and-Ace test under a second row constant and name.
 */
#include "poker/rules/matchers/PM4DeucesPlusAce.h"

PM4DeucesPlusAce::PM4DeucesPlusAce() : PM4DeucesWithAce(PM4DeucesWithAce::FOUR4_DEUCES_PLUS_ACE) {}

std::string_view PM4DeucesPlusAce::ToString() const {
    return "PM4DeucesPlusAce";
}
