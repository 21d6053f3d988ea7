/*
 * Shows a closing message and ends the tutorial line on a press of "Continue" or after a timeout.
 * Both routes lead to CloseUI, where a static flag lets only the first call through.
 */
#include "tutorials/videopoker/VPGuide_5.h"

#include "app/guide/GuideManager.h"
#include "app/screens/GamePalyType.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"

void VPGuide_5::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    const engine::Ref<engine::Object> people = GuideParts::Child(Owner(), "People2");
    engine::SetActive(people, true);
    GuideParts::PlayBackwards(people.Get());
    Owner().SetActive(true);
    if (people) {
        continueButton =
            GuideParts::Bind(*people, "TexBox/Continue", engine::Callback<>::Bind(this, &VPGuide_5::CloseUI));
    }
    if (engine::Button* button = continueButton.Get()) {
        button->Owner().SetActive(false);
    }
    Schedule(
        [this] {
            if (engine::Button* button = continueButton.Get()) {
                button->Owner().SetActive(true);
            }
        },
        continueDelay);
    // This timer does not depend on the button, so the line can end even when "People2" or its
    // button is missing.
    Schedule([this] { CloseUI(); }, closeDelay);
}

void VPGuide_5::CloseUI() {
    if (lockSelf) {
        return;
    }
    // Set before the line is ended, so a press at 3 s makes the timer's call at 6 s return early.
    lockSelf = true;
    GuideManager::instance().SetGuideLineOver(GamePalyType::VideoPokers);
}
