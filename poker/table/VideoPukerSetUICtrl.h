#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The video poker settings popup: sound effects and music on or off, a FAQ, the feedback mail
// and the version.
class VideoPukerSetUICtrl final : public engine::Component {
public:
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _SoundButton;
    engine::Ref<engine::Object> _MusicButton;
    engine::Ref<engine::Object> _fqa;
    engine::Ref<engine::Object> _fqaContent;

    void InitUI();
    static void SetButtonOnOrOff(engine::Object* button, bool isOn);
    void OnClickSoundButton();
    void OnClickMusicButton();
    void OnClickFeedBack();
    void OnClickFQA();
    void OnClickCloseFqa();
    void CloseUI();
    void OnClickNotificButton();

protected:
    void Awake() override;

private:
    void HideFqa();
    void BindClick(engine::Object* target, void (VideoPukerSetUICtrl::*handler)());
};
