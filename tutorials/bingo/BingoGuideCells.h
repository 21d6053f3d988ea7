#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Object;
}

// The cells that both bingo guides lead to: the first card's middle column without its free
// centre, top down (cells 14, 13, 11 and 10), read from the round on screen.
struct BingoGuideCells final {
    BingoGuideCells() = delete;

    // Their world positions; empty without a round or a first card.
    static std::vector<engine::Vector2> Positions();
    // The cell objects, in the same order; empty without a round or a first card.
    static std::vector<engine::Object*> Cells();
    // Moves the markers, children of `posList` in their order, over the guided cells with their
    // size; a list longer than the cells keeps the rest where they are (logged).
    static void PlaceMarkers(engine::Object& posList);
};
