/*
 * Moves an arrow, a frame and the overlay's hole through three places on a timer, then offers a
 * button that ends the guide. Start shows place 0 and schedules NextPlace for the others.
 * ShowPlace makes every change of place, so the index, the visible parts and the hole stay in
 * step. The button's handler reports to the host, records the guide as done and closes it.
 */
#include "tutorials/tourist/YaZhuTouristGuideUICtrl.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/TouristGuideManager.h"

#include <spdlog/spdlog.h>

void YaZhuTouristGuideUICtrl::DescribeFields(engine::FieldList<YaZhuTouristGuideUICtrl>& fields) {
    fields.Field("_arrows", &YaZhuTouristGuideUICtrl::_arrows)
        .Field("_heightLights", &YaZhuTouristGuideUICtrl::_heightLights);
}

void YaZhuTouristGuideUICtrl::Start() {
    _button = GuideParts::Bind(Owner(), "Button",
                               engine::Callback<>::Bind(this, &YaZhuTouristGuideUICtrl::OnClickButton));
    if (engine::Button* button = _button.Get()) {
        button->Owner().SetActive(false);
    }
    ShowPlace(0);
    // Place 0 is already shown, so the count is 3 - 1 = 2: place 1 comes after 1.5 s and place 2
    // after 3 s.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &YaZhuTouristGuideUICtrl::NextPlace),
                                      placeInterval, true, placeCount - 1);
}

void YaZhuTouristGuideUICtrl::NextPlace() {
    ShowPlace(_nowIndex + 1);
}

void YaZhuTouristGuideUICtrl::ShowPlace(int place) {
    _nowIndex = place;
    for (int i = 0; i < placeCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // The lists are filled from outside through DescribeFields and may be shorter than
        // placeCount, so each is checked by itself.
        if (slot < _arrows.size()) {
            engine::SetActive(_arrows[slot], i == place);
        }
        if (slot < _heightLights.size()) {
            engine::SetActive(_heightLights[slot], i == place);
        }
    }
    if (auto* overlay = Owner().GetComponent<HightLinghtMask>()) {
        const auto slot = static_cast<std::size_t>(place);
        // A place without a frame gets an empty mask, so the hole of the previous place does not
        // linger.
        overlay->mask =
            place >= 0 && slot < _heightLights.size() ? _heightLights[slot] : engine::Ref<engine::Object>();
    }
    if (place == placeCount - 1) {
        if (engine::Button* button = _button.Get()) {
            button->Owner().SetActive(true);
        }
    }
}

void YaZhuTouristGuideUICtrl::OnClickButton() {
    if (!TakeAnswer()) {
        return;
    }
    // A missing host costs only the report: the guide is still marked done and closed.
    if (Host() != nullptr) {
        EndHost(nowTouristGuideIndex);
    } else {
        spdlog::warn("The bet-panel guide has no host to tell of its end");
    }
    TouristGuideManager::SetTouristGuideState(doneGuide, 1);
    CloseSelf();
}
