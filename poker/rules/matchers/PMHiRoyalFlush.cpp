/*
 * Applies the inherited royal flush rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMHiRoyalFlush.h"

PMHiRoyalFlush::PMHiRoyalFlush() : PMRoyalFlush(HI_ROYAL_FLUSH) {}

std::string_view PMHiRoyalFlush::ToString() const {
    return "PMHiRoyalFlush";
}
