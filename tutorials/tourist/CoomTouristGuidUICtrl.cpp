/*
 * Runs a guide made of a single message and one button. Start hides the button, tells the host the
 * guide has begun, and chains the typing and a delay before ShowOk. OnClickOk accepts one press,
 * reports the end, marks the guide done and closes it.
 */
#include "tutorials/tourist/CoomTouristGuidUICtrl.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tutorials/GuideParts.h"
#include "tutorials/TouristGuideManager.h"

void CoomTouristGuidUICtrl::Start() {
    // Both parts are optional here, so their absence is not logged.
    if (engine::Object* ok = Owner().Find("Ok");
        ok != nullptr && ok->GetComponent<engine::Button>() != nullptr) {
        _ok = GuideParts::Bind(Owner(), "Ok",
                               engine::Callback<>::Bind(this, &CoomTouristGuidUICtrl::OnClickOk));
        ok->SetActive(false);
    }
    StartHost(nowTouristGuideIndex);
    if (GuideParts::HasClip(&Owner())) {
        GuideParts::PlayBackwards(&Owner());
    }
    _tipText = engine::Ref<engine::Object>(Owner().Find("TexBox/Text"));
    if (!_tipText) {
        return;
    }
    tempString = GuideTyping::Take(_tipText.Get());
    // The button follows in stages: 0.5 s until the typing starts, then 0.5 s after its callback.
    Schedule(
        [this] {
            GuideTyping::TypeNow(
                _tipText.Get(), tempString, typing,
                engine::Callback<>::Closure(this, [this] { Schedule([this] { ShowOk(); }, okDelay); }));
        },
        typing.delay);
}

void CoomTouristGuidUICtrl::OnClickOk() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    EndHost(nowTouristGuideIndex);
    TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, 1);
    // With a clip, closing waits until it has had time to play; without one there is nothing to
    // wait for.
    if (GuideParts::HasClip(&Owner())) {
        CloseAfterClip();
    } else {
        CloseSelf();
    }
}

void CoomTouristGuidUICtrl::ShowOk() {
    if (engine::Button* ok = _ok.Get()) {
        ok->Owner().SetActive(true);
    }
}
