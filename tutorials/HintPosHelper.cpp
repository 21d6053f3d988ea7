/*
 * Points the player at one numbered place by moving a frame and an arrow onto a marker. Init has
 * to run first, since it finds the three child objects and places the markers. ShowPosHint then
 * shows the hint at one marker, and HidenHightHint hides the whole object again.
 */
#include "tutorials/HintPosHelper.h"

#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <string>

void HintPosHelper::Init(const std::vector<engine::Vector2>& hintPos) {
    hightMaskImage = GuideParts::Child(Owner(), "Hight");
    posList = GuideParts::Child(Owner(), "PosList");
    if (const engine::Object* markers = posList.Get()) {
        if (hintPos.size() < markers->ChildCount()) {
            spdlog::warn("{} has {} markers and {} positions; the rest stay where they are", Owner().Path(),
                         markers->ChildCount(), hintPos.size());
        }
        // The shorter list sets the limit: with 5 markers and 3 positions, only children 0 to 2
        // move, and surplus positions are ignored.
        const std::size_t placed = std::min(markers->ChildCount(), hintPos.size());
        for (std::size_t i = 0; i < placed; ++i) {
            markers->Child(i)->SetWorldPosition(hintPos[i]);
        }
    }
    arrowTf = GuideParts::Child(Owner(), "Arrow");
    Owner().SetActive(false);
    if (auto* overlay = Owner().GetComponent<HightLinghtMask>()) {
        overlay->SetRaycast(false);
    }
}

void HintPosHelper::HidenHightHint() {
    Owner().SetActive(false);
}

void HintPosHelper::ShowPosHint(int index) {
    // Hidden before the lookup, so an index without a marker leaves no hint standing at the
    // previous place.
    Owner().SetActive(false);
    const engine::Object* markers = posList.Get();
    // The marker is found by name, not by order: index 3 wants a child named "3", wherever it
    // stands in the list.
    const engine::Object* marker = markers != nullptr ? markers->Find(std::to_string(index)) : nullptr;
    if (marker == nullptr) {
        spdlog::info("Out Of Range: {}", index);
        return;
    }
    const engine::Vector2 at = marker->WorldPosition();
    for (const engine::Ref<engine::Object>& shown : {hightMaskImage, arrowTf}) {
        if (engine::Object* live = shown.Get()) {
            live->SetWorldPosition(at);
        }
    }
    Owner().SetActive(true);
}
