#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"
#include "tutorials/GuideTyping.h"

#include <string>

namespace engine {
class Button;
class Object;
} // namespace engine

// Both bingo lines' first step on the bet screen: the panel's greeting for the kind in play,
// typed out, then "Yes" (go on) or "No" (decline the line, which closes the panel).
class BingoGuide_1 final : public ChildOptiInfo {
public:
    static constexpr int order = 0;
    static constexpr GuideTyping::Timing typing{0.5, 1.3F, GuideTyping::SoundFolder::VideoPoker};

    engine::Ref<engine::Button> _yes;
    engine::Ref<engine::Button> _no;
    engine::Ref<engine::Object> _tipText;
    // Set by the panel; the template's own text is not typed.
    std::string tempString;

    void StartChildHint() override;
    void OnClickYse();
    void OnClickNo();

private:
    void ShowAnswers(bool shown);
};
