#pragma once

#include "tools/common/Color.h"
#include "tools/common/Shape.h"

namespace tools {

enum class Suit { Hearts, Spades, Diamonds, Clubs };

// The four suit pips as shapes that fill a square of the given size around a centre.
class SuitShape final {
public:
    static Shape Make(Suit suit, Point centre, float size);
    static Color ColourOf(Suit suit);
};

} // namespace tools
