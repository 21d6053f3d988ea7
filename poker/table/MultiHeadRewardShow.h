#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine
class RewardTipItem;

// The table's header: the paytable's title, the last round's win and the VIP badge, and the
// win tips that float over the hand rows after a draw.
class MultiHeadRewardShow final : public engine::Component {
public:
    static inline engine::Ref<MultiHeadRewardShow> instance;

    engine::Ref<engine::Text> gameModeName;
    engine::Ref<engine::Text> winNum_Text;
    engine::Ref<engine::Object> VIPHead;
    engine::Ref<RewardTipItem> rewardTipItem_Prefabs;
    // What the tips are copied from: the template of the tip placed in the header.
    std::shared_ptr<const engine::Template> rewardTipTemplate;
    std::vector<engine::Ref<RewardTipItem>> rewardTipItems;
    engine::Ref<RewardTipItem> rewardTipItemMain;

    static void DescribeFields(engine::FieldList<MultiHeadRewardShow>& fields);

    void ShowWinInfo(std::int64_t winCount, bool moreVip);
    void ShowLevelName(const std::string& levelName);
    void CheckVIPHead();
    void InitCreateRewardTips(int handCount);
    void ShowRewardItem(const std::string& showInfo, engine::Vector2 worldPositon, bool isMain);
    void ClernMainRewareTip();
    void ClearRewardShow();
    void DealWinLengh();
    void DealModeNameLengh();
    // The scale of the display rows' tips for a hand count.
    static float TipScale(int handCount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RewardTipItem* MakeTip(float scale);
    static void Widen(engine::Text* text, float allowance, float frameExtra);
};
