/*
 * Types out the tutorial offer, then lets the player accept or decline it. StartChildHint can run
 * again on the same object, so it sets up the buttons, the text and the timer each time. The
 * answer buttons appear from the typing callback; each handler passes TakeAnswer, then tells the
 * base class to allow or decline the step and hides the panel.
 */
#include "tutorials/videopoker/VPGuide_1.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"

void VPGuide_1::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    _yes = GuideParts::Bind(Owner(), "TexBox/Yes", engine::Callback<>::Bind(this, &VPGuide_1::OnClickYse));
    _no = GuideParts::Bind(Owner(), "TexBox/No", engine::Callback<>::Bind(this, &VPGuide_1::OnClickNo));
    // A previous showing leaves the buttons active, so they are hidden again before the new text
    // is typed.
    ShowAnswers(false);
    _tipText = GuideParts::Child(Owner(), "TexBox/Text");
    // The authored text is kept from the first showing: a showing cut short leaves only part of it.
    if (std::string taken = GuideTyping::Take(_tipText.Get()); tempString.empty()) {
        tempString = std::move(taken);
    }
    GuideParts::PlayBackwards(&Owner());
    Schedule(
        [this] {
            // The lambda reads tempString when the delay of 0.5 s ends, so the kept text must be
            // in place by then.
            GuideTyping::TypeNow(_tipText.Get(), tempString, typing,
                                 WhileShowing([this] { ShowAnswers(true); }));
        },
        typing.delay);
    Owner().SetActive(true);
    EnterStep();
}

void VPGuide_1::ShowAnswers(bool shown) {
    for (const engine::Ref<engine::Button>& button : {_yes, _no}) {
        if (engine::Button* live = button.Get()) {
            live->Owner().SetActive(shown);
        }
    }
}

void VPGuide_1::OnClickYse() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    AllowStep();
    CloseUI();
}

void VPGuide_1::OnClickNo() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    DeclineStep();
    CloseUI();
}

void VPGuide_1::CloseUI() {
    GuideParts::PlayForwards(&Owner());
    Owner().SetActive(false);
}
