#pragma once

#include "engine/core/Ref.h"
#include "tutorials/GuideTyping.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include <string>

namespace engine {
class Button;
class Object;
} // namespace engine

// A one-message guide: its text typed out, then "Ok", which marks the guide done. Both the
// button and the text may be absent from its template.
class CoomTouristGuidUICtrl final : public TouristGuideUICtrl {
public:
    static constexpr GuideTyping::Timing typing{0.5, 1.3F, GuideTyping::SoundFolder::VideoPoker};
    static constexpr double okDelay = 0.5;

    engine::Ref<engine::Button> _ok;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;

    void OnClickOk();

protected:
    void Start() override;

private:
    void ShowOk();
};
