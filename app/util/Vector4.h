#pragma once

// Four floats; the widgets keep a screen band or a visible area in one as (top, bottom, left,
// right) in x, y, z and w.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};
