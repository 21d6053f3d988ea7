/*
 * Inherits the four-face-cards test and supplies its own row constant and name.
 */
#include "poker/rules/matchers/PM4KQJ.h"

PM4KQJ::PM4KQJ() : PM4JsQsKs(FOUR_K_Q_J) {}

std::string_view PM4KQJ::ToString() const {
    return "PM4KQJ";
}
