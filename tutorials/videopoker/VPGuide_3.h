#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"

class HightLinghtMask;

namespace engine {
class Button;
class Object;
} // namespace engine

// The video poker line's third step, on the table: the guide figure, a hole in the dimmed
// overlay over the Deal button and the step's own button there, which deals.
class VPGuide_3 final : public ChildOptiInfo {
public:
    static constexpr int order = 2;

    engine::Ref<HightLinghtMask> _myHightMask;
    engine::Ref<engine::Object> _people1;
    engine::Ref<engine::Object> _myStep;
    // Never set.
    engine::Ref<engine::Button> _Button;

    void StartChildHint() override;
    void OnClickButton();
};
