/*
 * Keeps the inherited four-faces-and-kicker rule and changes only the row constant and name.
 */
#include "poker/rules/matchers/PM4JQKWithJQKA.h"

PM4JQKWithJQKA::PM4JQKWithJQKA() : PM4KQJWithAceKQJ(PM4KQJWithAceKQJ::FOUR_Js_Qs_Ks_WITH_J_Q_K_A) {}

std::string_view PM4JQKWithJQKA::ToString() const {
    return "PM4JQKWithJQKA";
}
