/*
 * Applies the inherited wild royal rule with its own row constant and name.
 */
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"

PMRoyalFlushWithJoker::PMRoyalFlushWithJoker() : PMWildRoyalFlush(ROYAL_FLUSH_WITH_JOKER) {}

std::string_view PMRoyalFlushWithJoker::ToString() const {
    return "PMRoyalFlushWithJoker";
}
