/*
 * Applies the inherited Three-to-Five rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMFive345.h"

PMFive345::PMFive345() : PM53s4s5s(FIVE_TRHEE_FOUR_FIVE) {}

std::string_view PMFive345::ToString() const {
    return "PMFive345";
}
