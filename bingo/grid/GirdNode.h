#pragma once

#include "app/util/Vector3.h"

#include <cstdint>

// A point of a lattice: its world position and its column and row.
class GirdNode {
public:
    GirdNode() = default;
    virtual ~GirdNode() = default;
    GirdNode(const GirdNode&) = default;
    GirdNode& operator=(const GirdNode&) = default;

    Vector3 pos{};
    std::uint8_t hori = 0;
    std::uint8_t vert = 0;
    std::uint8_t type = 0;
    int index = 0;
};
