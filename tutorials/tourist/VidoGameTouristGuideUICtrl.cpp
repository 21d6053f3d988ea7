/*
 * Types a message, then leads the player along the markers of "PosList" with an arrow and a frame.
 * Start finds the parts and hides both; ShowArrowAndButton reveals them. A press reports the
 * current index through EndHost and hides the walk, and ContiuneTouristGuide brings it back at the
 * next marker. Only that method advances the index, so the presses and the host's calls must
 * alternate.
 */
#include "tutorials/tourist/VidoGameTouristGuideUICtrl.h"

#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"
#include "tutorials/TouristGuideManager.h"

void VidoGameTouristGuideUICtrl::Start() {
    instance = engine::Ref<VidoGameTouristGuideUICtrl>(this);
    _mArrowPosList = GuideParts::Child(Owner(), "PosList");
    _heightLightRect = GuideParts::Child(Owner(), "Hight");
    _mArrow = GuideParts::Child(Owner(), "Arrow");
    _showText = GuideParts::Child(Owner(), "ShowText");
    if (_mArrow) {
        GuideParts::Bind(*_mArrow, "Button",
                         engine::Callback<>::Bind(this, &VidoGameTouristGuideUICtrl::OnClickArrow));
    }
    _tipText = GuideParts::Child(Owner(), "ShowText/TexBox/Text");
    tempString = GuideTyping::Take(_tipText.Get());
    StartHost(nowTouristGuideIndex);
    engine::SetActive(_mArrow, false);
    engine::SetActive(_heightLightRect, false);
    GuideParts::PlayForwards(_showText.Get());
    Schedule([this] { GuideTyping::TypeNow(_tipText.Get(), tempString, typing, {}); }, typing.delay);
}

void VidoGameTouristGuideUICtrl::OnDestroy() {
    // A newer walk may have replaced this one in the shared reference, so only the walk still held
    // there clears it.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

void VidoGameTouristGuideUICtrl::ShowArrowAndButton() {
    engine::SetActive(_heightLightRect, true);
    engine::SetActive(_mArrow, true);
}

void VidoGameTouristGuideUICtrl::OnClickArrow() {
    if (!TakeAnswer()) {
        return;
    }
    // Copied first because ContiuneTouristGuide increments the field: the branches below must test
    // the index that was reported, even if EndHost leads to that call.
    const int reported = _nowTouristGuideIdex;
    EndHost(reported);
    // The message is played off on the first press, so the object stays active for 0.5 s; a middle
    // press hides it at once.
    if (reported == firstIndex) {
        GuideParts::PlayBackwards(_showText.Get());
        Schedule([this] { Owner().SetActive(false); }, hideDelay);
    } else if (reported == lastIndex) {
        CloseSelf();
        TouristGuideManager::SetTouristGuideState(doneGuide, 1);
    } else {
        Owner().SetActive(false);
    }
}

void VidoGameTouristGuideUICtrl::ContiuneTouristGuide() {
    NewShowing();
    Owner().SetActive(true);
    engine::SetActive(_showText, false);
    ++_nowTouristGuideIdex;
    if (_nowTouristGuideIdex > lastIndex) {
        return;
    }
    const engine::Object* markers = _mArrowPosList.Get();
    // Index 3 corresponds to child 0. The increment comes first, so the first call turns 3 into 4
    // and picks child 1, and index 6 picks child 3.
    const engine::Object* marker =
        markers != nullptr ? markers->Child(static_cast<std::size_t>(_nowTouristGuideIdex - firstIndex))
                           : nullptr;
    // Without a marker the arrow and the frame keep their last position.
    if (marker == nullptr) {
        return;
    }
    for (const engine::Ref<engine::Object>& shown : {_mArrow, _heightLightRect}) {
        if (engine::Object* live = shown.Get()) {
            live->SetWorldPosition(marker->WorldPosition());
        }
    }
}
