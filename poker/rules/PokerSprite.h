#pragma once

#include <string_view>

// A card picture as the rules layer sees it: something with a name. The engine's sprite type implements it,
// so this library needs no engine.
class PokerSprite {
public:
    virtual ~PokerSprite() = default;
    virtual std::string_view GetName() const = 0;

protected:
    PokerSprite() = default;
    PokerSprite(const PokerSprite&) = default;
    PokerSprite& operator=(const PokerSprite&) = default;
};
