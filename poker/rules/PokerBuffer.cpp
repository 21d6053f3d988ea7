/*
 * Finds card pictures by a linear search over the sprite list and tracks the most recently
 * constructed buffer through a static pointer.
 */
#include "poker/rules/PokerBuffer.h"

#include <algorithm>

PokerBuffer* PokerBuffer::instance = nullptr;

PokerBuffer::PokerBuffer() {
    instance = this;
}

PokerBuffer::~PokerBuffer() {
    // A newer buffer may have taken over the pointer; destroying an older one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

std::shared_ptr<const PokerSprite> PokerBuffer::GetSprite(std::string_view pokerName) const {
    const auto found = std::ranges::find_if(totalPokerSprite, [pokerName](const auto& sprite) {
        return sprite != nullptr && sprite->GetName() == pokerName;
    });
    return found == totalPokerSprite.end() ? nullptr : *found;
}

std::shared_ptr<const PokerSprite> PokerBuffer::GetBackGroundSprite() const {
    return GetSprite(BackgroundName);
}
