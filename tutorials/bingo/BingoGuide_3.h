#pragma once

#include "bingo/video/BingoGuideSeam.h"
#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"
#include "tutorials/GuideTyping.h"

#include <string>

namespace engine {
class Object;
}

// The video bingo line's in-round step: an arrow with its button over each of the first card's
// four guided cells in turn. Each press reports the next order index, 3 to 6, straight to the
// round, which daubs the cell, calls the next number and moves the arrow on.
class BingoGuide_3 final : public ChildOptiInfo, public BingoTime::IBingoGuideArrow {
public:
    static constexpr int order = 2;
    static constexpr int firstReport = 3;
    static constexpr int lastReport = 6;
    static constexpr double hideSeconds = 0.5;
    static constexpr GuideTyping::Timing typing{0.5, 1.3F, GuideTyping::SoundFolder::VideoPoker};

    // The step the video round drives; none once it is destroyed.
    static inline engine::Ref<BingoGuide_3> specilIntance;

    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> _mArrowPosList;
    engine::Ref<engine::Object> _heightLightRect;
    engine::Ref<engine::Object> _mArrow;
    engine::Ref<engine::Object> _showText;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;
    int _nowTouristGuideIdex = firstReport;
    bool checkedInfo = false;

    void StartChildHint() override;
    void ShowArrowAndButton() override;
    void ContiuneTouristGuide() override;
    void SetWomenStates(bool /*open*/) {}
    void OnClickTouristGuideButton();

protected:
    void OnDestroy() override;

private:
    void PointAt(int marker);
};
