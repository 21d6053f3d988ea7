/*
 * Leads the player through a fixed number of places on the screen, one after another, with an
 * arrow, a framed hole and finally a button. StartChildHint shows the first place and schedules
 * the rest; each scheduled call raises _nowIndex and passes it to ShowPlace. The lists _arrows,
 * _heightLights and _targets run in parallel, so one index selects the same place in all three.
 */
#include "tutorials/bingo/BingoGuide_2.h"

#include "app/screens/UIManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"

#include <spdlog/spdlog.h>

void BingoGuide_2::DescribeFields(engine::FieldList<BingoGuide_2>& fields) {
    fields.Field("_arrows", &BingoGuide_2::_arrows)
        .Field("_heightLights", &BingoGuide_2::_heightLights)
        .Field("_targets", &BingoGuide_2::_targets);
}

void BingoGuide_2::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    _button =
        GuideParts::Bind(Owner(), "Button", engine::Callback<>::Bind(this, &BingoGuide_2::OnClickEnterBtn));
    if (engine::Button* button = _button.Get()) {
        button->Owner().SetActive(false);
    }
    // Every showing walks the places from the first.
    _nowIndex = 0;
    ShowPlace(_nowIndex);
    // All the calls are scheduled up front, each at its own multiple of placeSeconds, so place 1
    // appears after one interval and place 2 after two. The loop starts at 1 because place 0 is
    // already showing.
    for (int call = 1; call < placeCount; ++call) {
        Schedule([this] { DealyDoThing(); }, placeSeconds * call);
    }
    EnterStep();
    Owner().SetActive(true);
}

void BingoGuide_2::DealyDoThing() {
    ShowPlace(++_nowIndex);
}

void BingoGuide_2::ShowPlace(int index) {
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        // Exactly the entry at the index is switched on and the others off, so the previous place
        // needs no separate clean-up. cmp_equal compares signed with unsigned by value, so a
        // negative index matches nothing.
        engine::SetActive(_arrows[i], std::cmp_equal(i, index));
    }
    for (std::size_t i = 0; i < _heightLights.size(); ++i) {
        engine::SetActive(_heightLights[i], std::cmp_equal(i, index));
    }
    CoverTarget(index);
    if (auto* overlay = Owner().GetComponent<HightLinghtMask>()) {
        // The overlay's hole follows the current frame; an index outside the list clears it, which
        // dims the whole overlay.
        overlay->mask = index >= 0 && std::cmp_less(index, _heightLights.size())
                            ? _heightLights[static_cast<std::size_t>(index)]
                            : engine::Ref<engine::Object>();
    }
    // The button was hidden at the start and appears only here, so the step cannot be answered
    // through it before the last place is reached.
    if (index == placeCount - 1) {
        if (engine::Button* button = _button.Get()) {
            button->Owner().SetActive(true);
        }
    }
}

void BingoGuide_2::CoverTarget(int index) const {
    // The index has to fit both lists, as each is read below; an arrow without a frame or target
    // is still shown by ShowPlace.
    if (index < 0 || std::cmp_greater_equal(index, _heightLights.size()) ||
        std::cmp_greater_equal(index, _targets.size())) {
        return;
    }
    engine::Object* frame = _heightLights[static_cast<std::size_t>(index)].Get();
    const engine::Object* root = UIManager::UIRoot();
    // The target is looked up by its path under the UI root each time a place is shown, so the
    // frame takes the target's placement at that moment.
    const engine::Object* target =
        root != nullptr ? root->Find(_targets[static_cast<std::size_t>(index)]) : nullptr;
    if (frame == nullptr || target == nullptr) {
        spdlog::warn("Guide step {} finds no {} to frame; its frame stays where the template put it", order,
                     _targets[static_cast<std::size_t>(index)]);
        return;
    }
    GuideParts::CoverTarget(*frame, *target);
    // The last place's button lies over the part it points at, so the press lands there.
    if (engine::Button* button = _button.Get(); button != nullptr && index == placeCount - 1) {
        GuideParts::CoverTarget(button->Owner(), *target);
    }
}

void BingoGuide_2::OnClickEnterBtn() {
    // Only a press that TakeAnswer accepts reports the step as done and hides it.
    if (!TakeAnswer()) {
        return;
    }
    AllowStep();
    Owner().SetActive(false);
}
