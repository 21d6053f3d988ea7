#pragma once

#include "engine/core/Ref.h"
#include "tutorials/GuideTyping.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include <string>

namespace engine {
class Button;
class Object;
} // namespace engine

// A start tip that types its offer out before it shows "Yes" and "No".
class VideoPukerTouriGuideStartTip final : public TouristGuideUICtrl {
public:
    static constexpr GuideTyping::Timing typing{0.5, 2.0F, GuideTyping::SoundFolder::VideoPoker};

    engine::Ref<engine::Button> _yes;
    engine::Ref<engine::Button> _no;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;

    void OnClickYes();
    void OnClickNo();

protected:
    void Start() override;

private:
    void ShowAnswers(bool shown);
};
