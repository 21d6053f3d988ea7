/*
 * Opens the reward popup, pays the amount and plays the show around it. Open hands the type and
 * the follow-up action to the new popup and then calls ShowEarnRelust, which pays at once. From
 * there scheduled steps lead through ShowOnBar to ShowSure, and the Sure button leads to
 * CloseSelf. The top bar's count-up and the flying coins are display only, so each shortcut past
 * them ends in ShowSure and leaves the payment untouched.
 */
#include "lobby/progression/ShowRewardCoinUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyParts.h"
#include "lobby/VideoTopBarCtr.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <string>

void ShowRewardCoinUICtrl::ShowRewardCoin(int count, engine::Callback<> callback) {
    Open(count, rewardCredit, std::move(callback));
}

void ShowRewardCoinUICtrl::ShowRewardDiamon(int count, engine::Callback<> callback) {
    Open(count, rewardGems, std::move(callback));
}

void ShowRewardCoinUICtrl::Open(int count, int type, engine::Callback<> callback) {
    UIManager::instance().OpenUI(
        &UIType::ShowRewardCoinUI, "ShowRewardCoinUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [count, type, callback](engine::Object* screen) {
            // The type has to be set before ShowEarnRelust, which pays by it within the same call.
            // A screen without this component pays nothing.
            if (auto* popup = screen->GetComponent<ShowRewardCoinUICtrl>()) {
                popup->callback = callback;
                popup->_rewardType = type;
                popup->ShowEarnRelust(count);
            }
        }));
}

// Three coins take 0.2 x 3 + 0.5 = 1.1 s. A count of 500 is held at five coins and takes 1.5 s; a
// negative count takes the bare 0.5 s.
float ShowRewardCoinUICtrl::CountUpSeconds(int count) {
    return static_cast<float>(coinDelay) * static_cast<float>(std::clamp(count, 0, maxFlyingCoins)) + 0.5f;
}

void ShowRewardCoinUICtrl::Awake() {
    m_ReulstRwardCount = LobbyParts::Require<engine::Text>(Owner(), "Content/GetCount");
    m_ReulstSureButton =
        LobbyParts::Bind(Owner(), "Content/Sure",
                         engine::Callback<>::Bind(this, &ShowRewardCoinUICtrl::OnClickReslutSureButton));
    m_Content = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content"));
    _diamonObj = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/Diamon"));
    _coinObj = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/Coin"));
    // Sure stays hidden until ShowSure, so the player cannot press it while the bar is still
    // counting.
    if (engine::Button* sure = m_ReulstSureButton.Get()) {
        sure->Owner().SetActive(false);
    }
}

void ShowRewardCoinUICtrl::Start() {
    engine::SetActive(_diamonObj, _rewardType == rewardGems);
    engine::SetActive(_coinObj, _rewardType == rewardCredit);
}

void ShowRewardCoinUICtrl::ShowEarnRelust(int number) {
    if (engine::Object* content = m_Content.Get()) {
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, m_OpenUIUseTime);
    }
    if (engine::Text* count = m_ReulstRwardCount.Get()) {
        count->SetText(std::to_string(number));
    }
    if (number < 0) {
        spdlog::warn("A reward of {} is no reward; nothing is paid", number);
        number = 0;
    }
    // Paid before anything shows it: closing the popup early never loses the reward.
    Pay(number);
    // Without a top bar there is nothing to animate, so Sure appears straight away.
    if (!VideoTopBarCtr::instance) {
        ShowSure();
        return;
    }
    // The wait is 0.3 s for the opening tween plus 0.3 s, so the coins start from a popup at its
    // full size.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(this, [this, number] { ShowOnBar(number); }),
        m_OpenUIUseTime + payDelayAfterOpen);
}

// Any type other than rewardGems is paid as credit.
void ShowRewardCoinUICtrl::Pay(int number) {
    if (_rewardType == rewardGems) {
        PlayerGlobalData::AddPlayerDiamonCount(number);
    } else {
        PlayerGlobalData::AddPlayerDollarCount(number);
    }
}

void ShowRewardCoinUICtrl::ShowOnBar(int number) {
    // The bar is looked up again because it may have gone during the delay. Gems have no count-up
    // here and go straight to Sure.
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    if (bar == nullptr || _rewardType == rewardGems) {
        ShowSure();
        return;
    }
    // A reward of 3 sends three coins and one of 500 sends five; the number counted on the bar is
    // still the full reward.
    const int coins = std::min(number, maxFlyingCoins);
    const float seconds = CountUpSeconds(number);
    engine::Object* icon = _coinObj ? _coinObj->Find("Icon") : nullptr;
    engine::Object* target = bar->coinIcon.Get();
    if (icon != nullptr && target != nullptr) {
        bar->ShowCotiuneFlayObj(*icon, icon->WorldPosition(), target->WorldPosition(), Vector3{1, 1, 1},
                                coinFlyTime, coinDelay, coins, {}, &Owner());
    }
    // The count-up runs even when an icon is missing and no coin can fly. Sure is scheduled with
    // the same duration, so it appears as the count ends.
    bar->LerpAddCoinEffect(number, seconds);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &ShowRewardCoinUICtrl::ShowSure),
                                      seconds);
}

void ShowRewardCoinUICtrl::ShowSure() {
    if (engine::Button* sure = m_ReulstSureButton.Get()) {
        sure->Owner().SetActive(true);
    }
}

void ShowRewardCoinUICtrl::OnClickReslutSureButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (engine::Object* content = m_Content.Get()) {
        engine::Tween::Scale(content, 0.0f, m_OpenUIUseTime);
    }
    VideoTopBarCtr::UpdateAllTopBarUI();
    // Keyed by this handler: a second press while the popup closes schedules nothing more.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &ShowRewardCoinUICtrl::CloseSelf),
                                      m_OpenUIUseTime);
}

void ShowRewardCoinUICtrl::CloseSelf() {
    // The action is copied first because closing the screen may destroy this popup and its
    // callback member with it.
    const engine::Callback<> after = callback;
    UIManager::instance().Close(UIType::ShowRewardCoinUI, true, false);
    after.Invoke();
}
