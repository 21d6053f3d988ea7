/*
 * Places, scales and fills a floating label; each setter that touches the text does nothing when
 * no text is linked.
 */
#include "poker/table/RewardTipItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void RewardTipItem::DescribeFields(engine::FieldList<RewardTipItem>& fields) {
    fields.Field("rewardShow_Text", &RewardTipItem::rewardShow_Text);
}

void RewardTipItem::InitTip(float scale) {
    Owner().SetLocalScale({scale, scale});
}

void RewardTipItem::ShowRewardTip(engine::Vector2 worldPos, const std::string& textShow) {
    Owner().SetWorldPosition(worldPos);
    // Read back after the world move, so the offset starts from the new place. Under a parent
    // scaled by 2, it covers 14 world units.
    engine::Vector2 local = Owner().LocalPosition();
    local.y -= 7;
    Owner().SetLocalPosition(local);
    if (rewardShow_Text) {
        rewardShow_Text->text = textShow;
    }
}

void RewardTipItem::SetTextSize(int size) {
    if (rewardShow_Text) {
        rewardShow_Text->fontSize = size;
    }
}
