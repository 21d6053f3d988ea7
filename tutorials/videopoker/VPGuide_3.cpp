/*
 * Points at the table's Deal button with a marker and a hole in the overlay, and takes the press
 * on a button of its own. StartChildHint finds the target once per showing and does not follow it
 * afterwards. A missing target, marker or overlay drops only the part that needs it, and the step
 * is still entered.
 */
#include "tutorials/videopoker/VPGuide_3.h"

#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/videopoker/TableTargets.h"

#include <spdlog/spdlog.h>

void VPGuide_3::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    _myHightMask = engine::Ref<HightLinghtMask>(
        engine::RequireComponent<HightLinghtMask>(Owner(), "DealHigheMask", "HightLinghtMask"));
    _people1 = GuideParts::Child(Owner(), "People1");
    _myStep = GuideParts::Child(Owner(), "Step");
    // The step's button lies under this marker, so moving the marker over the target brings the
    // button along.
    engine::Object* point = _myStep ? _myStep->Child(0) : nullptr;
    if (point != nullptr) {
        GuideParts::Bind(*point, "Button", engine::Callback<>::Bind(this, &VPGuide_3::OnClickButton));
    }
    engine::SetActive(_people1, true);
    GuideParts::PlayBackwards(_people1.Get());
    Owner().SetActive(true);

    const engine::Object* target = TableTargets::DealButton();
    if (target == nullptr) {
        spdlog::warn("Guide step {}: the table has no Deal button to point at", order);
    }
    if (target != nullptr && point != nullptr) {
        GuideParts::CoverTarget(*point, *target);
    }
    if (HightLinghtMask* overlay = _myHightMask.Get()) {
        engine::Object* hole = overlay->Owner().Child(0);
        // Without a target this child is still the hole, but at its present position.
        overlay->mask = engine::Ref<engine::Object>(hole);
        if (hole != nullptr && target != nullptr) {
            GuideParts::CoverTarget(*hole, *target);
        }
    }
    EnterStep();
}

void VPGuide_3::OnClickButton() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    // The step is hidden before AllowStep, so whatever that call sets off finds it already
    // inactive.
    Owner().SetActive(false);
    AllowStep();
}
