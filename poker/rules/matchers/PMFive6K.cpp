/*
 * Applies the inherited Six-to-King rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMFive6K.h"

PMFive6K::PMFive6K() : PM56sThruKings(FIVE_SIX_K) {}

std::string_view PMFive6K::ToString() const {
    return "PMFive6K";
}
