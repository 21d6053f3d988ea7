#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>

namespace engine {
class Text;
}

// A floating label over a hand row: the category a hand made, or the double-up's result.
class RewardTipItem final : public engine::Component {
public:
    bool inUsed = false;
    engine::Ref<engine::Text> rewardShow_Text;

    static void DescribeFields(engine::FieldList<RewardTipItem>& fields);

    void InitTip(float scale);
    // Moves to the world position, then 7 units down in its parent's space, and shows the text.
    void ShowRewardTip(engine::Vector2 worldPos, const std::string& textShow);
    void SetTextSize(int size);
};
