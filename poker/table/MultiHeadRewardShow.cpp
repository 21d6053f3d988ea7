/*
 * Shows the win amount and the mode name in the table's header and places win tips over the hands.
 * One full-size main tip is kept for good, while a pool of smaller ones is rebuilt for each hand
 * count by InitCreateRewardTips, which must run before tips can appear. ShowRewardItem takes free
 * tips from the pool and ClearRewardShow frees them again. Changing either header text also
 * schedules a resize of its frame.
 */
#include "poker/table/MultiHeadRewardShow.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/ui/Text.h"
#include "poker/table/RewardTipItem.h"

#include <spdlog/spdlog.h>

void MultiHeadRewardShow::DescribeFields(engine::FieldList<MultiHeadRewardShow>& fields) {
    fields.Field("gameModeName", &MultiHeadRewardShow::gameModeName)
        .Field("winNum_Text", &MultiHeadRewardShow::winNum_Text)
        .Field("VIPHead", &MultiHeadRewardShow::VIPHead)
        .Field("rewardTipItem_Prefabs", &MultiHeadRewardShow::rewardTipItem_Prefabs)
        .Field("rewardTipTemplate", &MultiHeadRewardShow::rewardTipTemplate);
}

void MultiHeadRewardShow::Awake() {
    instance = engine::Ref<MultiHeadRewardShow>(this);
    ShowWinInfo(0, false);
    if (rewardTipItem_Prefabs) {
        // The layout's own tip is hidden because only copies of it are shown; it still supplies
        // the parent they are placed under.
        rewardTipItem_Prefabs->Owner().SetActive(false);
    }
    CheckVIPHead();
}

void MultiHeadRewardShow::OnDestroy() {
    // Guards against clearing the reference of a newer header that has already replaced this one.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

void MultiHeadRewardShow::ShowWinInfo(std::int64_t winCount, bool /*moreVip*/) {
    if (winNum_Text) {
        winNum_Text->text = "WIN: " + TextFormat::Get_USDShow(winCount, 100);
    }
    // The resize measures the text that is there when it runs, so after several quick changes the
    // frame fits the newest one.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MultiHeadRewardShow::DealWinLengh),
                                      0.02);
}

void MultiHeadRewardShow::ShowLevelName(const std::string& levelName) {
    if (gameModeName) {
        gameModeName->text = levelName;
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MultiHeadRewardShow::DealModeNameLengh),
                                      0.02);
}

void MultiHeadRewardShow::CheckVIPHead() {
    if (VIPHead) {
        VIPHead->SetActive(PlayerGlobalData::currentRoomIsVip);
    }
}

// Tips shrink as hands are added. Only 10 and 25 are matched exactly above 5, so 10 gives 0.8 and
// any unlisted count, such as 50, gives 0.35.
float MultiHeadRewardShow::TipScale(int handCount) {
    if (handCount <= 5) {
        return 1.0F;
    }
    if (handCount == 10) {
        return 0.8F;
    }
    return handCount == 25 ? 0.6F : 0.35F;
}

RewardTipItem* MultiHeadRewardShow::MakeTip(float scale) {
    if (!rewardTipTemplate || !rewardTipItem_Prefabs) {
        spdlog::error("The header has no tip to copy; win tips are not shown");
        return nullptr;
    }
    engine::Object* copy =
        engine::Engine::Current().Instantiate(*rewardTipTemplate, rewardTipItem_Prefabs->Owner().Parent());
    auto* tip = copy != nullptr ? copy->GetComponent<RewardTipItem>() : nullptr;
    if (tip == nullptr) {
        return nullptr;
    }
    // A new tip stays hidden until ShowRewardItem gives it a place and a text.
    copy->SetActive(false);
    tip->InitTip(scale);
    return tip;
}

void MultiHeadRewardShow::InitCreateRewardTips(int handCount) {
    for (const auto& tip : rewardTipItems) {
        if (tip) {
            // The old tips are destroyed before the list is cleared, as the list holds the
            // references needed to find them.
            GetScene().Destroy(&tip->Owner());
        }
    }
    rewardTipItems.clear();
    // The main tip is made once at full scale and outlives changes of hand count.
    if (!rewardTipItemMain) {
        rewardTipItemMain = engine::Ref<RewardTipItem>(MakeTip(1));
    }
    const float scale = TipScale(handCount);
    // The main tip serves one hand, so the pool needs one fewer than the count: 10 hands make 9
    // tips at 0.8, and a single hand makes none.
    for (int i = 0; i + 1 < handCount; ++i) {
        if (RewardTipItem* tip = MakeTip(scale)) {
            rewardTipItems.emplace_back(tip);
        }
    }
}

void MultiHeadRewardShow::ShowRewardItem(const std::string& showInfo, engine::Vector2 worldPositon,
                                         bool isMain) {
    if (isMain) {
        // The main tip is reused without checking whether it is in use, so a new text replaces the
        // old one.
        if (rewardTipItemMain) {
            rewardTipItemMain->ShowRewardTip(worldPositon, showInfo);
            rewardTipItemMain->Owner().SetActive(true);
        }
        return;
    }
    for (const auto& tip : rewardTipItems) {
        // The first free tip is taken and marked until ClearRewardShow releases it. When all are
        // taken, the request is dropped without a message.
        if (tip && !tip->inUsed) {
            tip->ShowRewardTip(worldPositon, showInfo);
            tip->inUsed = true;
            tip->Owner().SetActive(true);
            return;
        }
    }
}

void MultiHeadRewardShow::ClernMainRewareTip() {
    if (rewardTipItemMain) {
        rewardTipItemMain->Owner().SetActive(false);
        rewardTipItemMain->inUsed = false;
    }
}

void MultiHeadRewardShow::ClearRewardShow() {
    // Until InitCreateRewardTips has run there is no main tip and the pool is empty, so there is
    // nothing to clear.
    if (!rewardTipItemMain) {
        return;
    }
    ClernMainRewareTip();
    for (const auto& tip : rewardTipItems) {
        if (tip) {
            tip->Owner().SetActive(false);
            tip->inUsed = false;
        }
    }
}

// A frame only ever widens, to the text's width plus what the frame holds around it.
void MultiHeadRewardShow::Widen(engine::Text* text, float allowance, float frameExtra) {
    if (text == nullptr || text->Owner().Parent() == nullptr || !text->Owner().Parent()->IsRect()) {
        return;
    }
    // The allowance is the part of the text's width that the frame's base size already holds. A
    // win text 150 wide leaves 40 over 110, giving a frame of 270; at 110 or less the frame keeps
    // its present size.
    const float width = text->PreferredSize().x - allowance;
    if (width > 0) {
        text->Owner().Parent()->Rect()->sizeDelta = {width + frameExtra, 52};
    }
}

void MultiHeadRewardShow::DealWinLengh() {
    Widen(winNum_Text.Get(), 110, 230);
}

void MultiHeadRewardShow::DealModeNameLengh() {
    // The mode name has a larger allowance and base: a name 300 wide leaves 98 and gives a frame
    // of 378.
    Widen(gameModeName.Get(), 202, 280);
}
