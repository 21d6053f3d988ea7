#pragma once

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "tutorials/ChildOptiInfo.h"

#include <string>
#include <vector>

class HightLinghtMask;

namespace engine {
class Button;
class Object;
} // namespace engine

// Both bingo lines' second step: three places of the bet screen framed one after another, each
// with its arrow and the dimmed screen's hole over it, and with the third the step's button,
// which starts the round.
class BingoGuide_2 final : public ChildOptiInfo {
public:
    static constexpr int order = 1;
    static constexpr double placeSeconds = 1.5;
    static constexpr int placeCount = 3;

    // Set in the template: an arrow and a frame per place, and the path under the UI root of
    // the bet screen's part each frame covers.
    std::vector<engine::Ref<engine::Object>> _arrows;
    std::vector<engine::Ref<engine::Object>> _heightLights;
    std::vector<std::string> _targets;
    engine::Ref<engine::Button> _button;
    int _nowIndex = 0;

    static void DescribeFields(engine::FieldList<BingoGuide_2>& fields);

    void StartChildHint() override;
    void OnClickEnterBtn();

private:
    void DealyDoThing();
    void ShowPlace(int index);
    void CoverTarget(int index) const;
};
