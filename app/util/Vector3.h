#pragma once

// Three floats, one per axis; the world size of one local unit is kept in one.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vector3&) const = default;
};
