#pragma once

#include "poker/rules/Card.h"

#include <memory>

namespace engine {
struct Sprite;
}

// The card pictures the table draws, loaded by the card's sprite name below "Sprite/Cards/".
class CardSprites final {
public:
    CardSprites() = delete;

    static std::shared_ptr<const engine::Sprite> Face(const Card& card);
    static std::shared_ptr<const engine::Sprite> Back();
};
