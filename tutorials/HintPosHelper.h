#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Object;
}

// Moves a pointing arrow and a highlight frame onto one of a list of marked positions: the
// children of "PosList", placed by their order and found by their names.
class HintPosHelper final : public engine::Component {
public:
    engine::Ref<engine::Object> posList;
    engine::Ref<engine::Object> hightMaskImage;
    engine::Ref<engine::Object> arrowTf;

    // Places the markers at the world positions given, one for one, then hides the positioner
    // and lets presses through its overlay, so the marked place can be pressed.
    void Init(const std::vector<engine::Vector2>& hintPos);
    void HidenHightHint();
    // Shows the frame and the arrow on the marker named `index`; hidden, logged, when there is none.
    void ShowPosHint(int index);
};
