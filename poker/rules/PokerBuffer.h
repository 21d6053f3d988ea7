#pragma once

#include "poker/rules/PokerSprite.h"

#include <memory>
#include <string_view>
#include <vector>

// The card pictures, found by sprite name. The engine's component that carries the card pictures owns one and
// appends one PokerSprite per card sprite name (plus "background") to totalPokerSprite.
class PokerBuffer final {
public:
    static constexpr std::string_view BackgroundName = "background";

    PokerBuffer();
    ~PokerBuffer();
    PokerBuffer(const PokerBuffer&) = delete;
    PokerBuffer& operator=(const PokerBuffer&) = delete;

    // The first sprite in list order with exactly this name, or none.
    std::shared_ptr<const PokerSprite> GetSprite(std::string_view pokerName) const;
    std::shared_ptr<const PokerSprite> GetBackGroundSprite() const;

    // The buffer created last; none once that one is gone, so no caller reads a destroyed buffer.
    static PokerBuffer* instance;

    std::vector<std::shared_ptr<const PokerSprite>> totalPokerSprite;
};
