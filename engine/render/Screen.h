#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The drawing surface as the UI sees it: the running engine's window in pixels, or the
// reference resolution when nothing draws.
struct Screen final {
    static constexpr Vector2 referenceResolution{1334, 750};

    static Vector2 Size();
};

} // namespace engine
