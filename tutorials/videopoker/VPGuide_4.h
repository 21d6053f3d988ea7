#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "tutorials/ChildOptiInfo.h"

class HightLinghtMask;

namespace engine {
class Object;
}

// The video poker line's fourth step, after the tutorial deal: the whole table dimmed, then a
// hole over card 0, then over card 2 (the pair the table holds), then over the Draw button with
// the step's own button there, which draws.
class VPGuide_4 final : public ChildOptiInfo {
public:
    static constexpr int order = 3;
    static constexpr double firstCardDelay = 2.5;
    static constexpr double nextDelay = 1;

    engine::Ref<engine::Object> _myStep;
    engine::Ref<engine::Object> _people2;
    engine::Ref<HightLinghtMask> _myHightMask;

    void StartChildHint() override;
    void OnClickButton();

private:
    engine::Routine ShowMaskUntilDraw();
    // The hole becomes the mask object's child `hole` over `target`, with the step's child
    // `marker` shown there.
    void Point(std::size_t hole, std::size_t marker, const engine::Object* target);
};
