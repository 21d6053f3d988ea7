/*
 * Translates evaluator indices into card codes, stopping at the first entry that is neither 0 to
 * 51 nor WildIndex; codes may then be partly filled.
 */
#include "poker/rules/HandKey.h"

bool HandKey::FromIndices(std::span<const int, PreparedHand::HandSize> indices, CompactHand& codes) {
    constexpr int naturalIndices = 52;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int index = indices[i];
        if (index == PreparedHand::WildIndex) {
            // Two wild entries both become 52, which HandKey::IsDealt would reject as a repeat,
            // though HandKey::Of still counts two wild cards.
            codes[i] = Card::JokerCode;
        } else if (index >= 0 && index < naturalIndices) {
            codes[i] = static_cast<uint8_t>(index);
        } else {
            return false;
        }
    }
    return true;
}
