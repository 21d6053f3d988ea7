#pragma once

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include <vector>

namespace engine {
class Button;
class Object;
} // namespace engine

// The bet-panel guide: an arrow and a frame on three places in turn, 1.5 s apart, then its
// button, which marks guide 2 done.
class YaZhuTouristGuideUICtrl final : public TouristGuideUICtrl {
public:
    static constexpr int placeCount = 3;
    static constexpr double placeInterval = 1.5;
    static constexpr int doneGuide = 2;

    std::vector<engine::Ref<engine::Object>> _arrows;
    std::vector<engine::Ref<engine::Object>> _heightLights;
    engine::Ref<engine::Button> _button;
    int _nowIndex = 0;

    static void DescribeFields(engine::FieldList<YaZhuTouristGuideUICtrl>& fields);

    void ShowPlace(int place);
    void OnClickButton();

protected:
    void Start() override;

private:
    void NextPlace();
};
