#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"
#include "tutorials/GuideTyping.h"

#include <string>

namespace engine {
class Button;
class Object;
} // namespace engine

// The video bingo line's closing message, typed out; its "Ok" ends the line and the round and
// closes the panel.
class BingoGuide_8 final : public ChildOptiInfo {
public:
    static constexpr int order = 11;
    static constexpr double okDelay = 0.5;
    static constexpr GuideTyping::Timing typing{0.5, 1.3F, GuideTyping::SoundFolder::VideoPoker};

    engine::Ref<engine::Button> _ok;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;

    void StartChildHint() override;
    void OnClickButton();
};
