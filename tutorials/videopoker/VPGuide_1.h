#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"
#include "tutorials/GuideTyping.h"

#include <string>

namespace engine {
class Button;
class Object;
} // namespace engine

// The video poker line's first step: the offer of the tutorial, typed out, then "Yes" (go on)
// or "No" (decline the whole line).
class VPGuide_1 final : public ChildOptiInfo {
public:
    static constexpr int order = 0;
    static constexpr GuideTyping::Timing typing{0.5, 1.5F, GuideTyping::SoundFolder::VideoPoker};

    engine::Ref<engine::Button> _yes;
    engine::Ref<engine::Button> _no;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;

    void StartChildHint() override;
    void OnClickYse();
    void OnClickNo();
    void CloseUI();

private:
    void ShowAnswers(bool shown);
};
