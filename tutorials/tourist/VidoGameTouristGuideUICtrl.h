#pragma once

#include "engine/core/Ref.h"
#include "tutorials/GuideTyping.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include <string>

namespace engine {
class Object;
}

// The arrow walk: a typed message, then an arrow and a frame over four markers in turn; each
// press of the arrow's button reports 3 to 6, and the press that reports 6 marks guide 3 done
// and closes the guide. Its host moves it on with ContiuneTouristGuide.
class VidoGameTouristGuideUICtrl final : public TouristGuideUICtrl {
public:
    static constexpr GuideTyping::Timing typing{0.5, 1.3F, GuideTyping::SoundFolder::Bingo};
    static constexpr int firstIndex = 3;
    static constexpr int lastIndex = 6;
    static constexpr int doneGuide = 3;
    static constexpr double hideDelay = 0.5;

    // The arrow walk shown last.
    static inline engine::Ref<VidoGameTouristGuideUICtrl> instance;

    engine::Ref<engine::Object> _mArrowPosList;
    engine::Ref<engine::Object> _heightLightRect;
    engine::Ref<engine::Object> _mArrow;
    engine::Ref<engine::Object> _showText;
    engine::Ref<engine::Object> _tipText;
    std::string tempString;
    int _nowTouristGuideIdex = firstIndex;

    void ShowArrowAndButton();
    void OnClickArrow();
    void ContiuneTouristGuide();

protected:
    void Start() override;
    void OnDestroy() override;
};
