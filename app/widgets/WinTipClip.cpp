/*
 * Starts the clip from OnEnable because Start would not run again on a later showing; without an
 * Animation it logs a warning and plays nothing.
 */
#include "app/widgets/WinTipClip.h"

#include "app/effects/AnimationExtent.h"
#include "engine/clip/Animation.h"
#include "engine/core/Object.h"

#include <spdlog/spdlog.h>

void WinTipClip::OnEnable() {
    auto* animation = Owner().GetComponent<engine::Animation>();
    if (animation == nullptr) {
        spdlog::warn("{} has no clip to play when shown", Owner().Path());
        return;
    }
    AnimationExtent::OrderPlay(animation);
}
