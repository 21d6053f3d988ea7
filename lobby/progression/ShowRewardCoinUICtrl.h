#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine

// The reward popup: shows an amount of credit (cents) or gems, pays it at once and, with a live
// lobby top bar, lets coins fly into the bar while its balance counts up; Sure closes it and
// then runs the opener's action.
class ShowRewardCoinUICtrl final : public engine::Component {
public:
    static constexpr int rewardCredit = 1;
    static constexpr int rewardGems = 2;
    static constexpr double payDelayAfterOpen = 0.3;
    static constexpr int maxFlyingCoins = 5;
    static constexpr double coinDelay = 0.2;
    static constexpr float coinFlyTime = 0.5f;

    static void ShowRewardCoin(int count, engine::Callback<> callback);
    static void ShowRewardDiamon(int count, engine::Callback<> callback);
    // The count-up of a credit reward with a live bar: 0.2 s a flying coin and half a second.
    static float CountUpSeconds(int count);

    void ShowEarnRelust(int number);
    void OnClickReslutSureButton();

    engine::Ref<engine::Text> m_ReulstRwardCount;
    engine::Ref<engine::Button> m_ReulstSureButton;
    engine::Ref<engine::Object> m_Content;
    engine::Ref<engine::Object> _diamonObj;
    engine::Ref<engine::Object> _coinObj;
    float m_OpenUIUseTime = 0.3f;
    engine::Callback<> callback;
    int _rewardType = rewardCredit;

protected:
    void Awake() override;
    void Start() override;

private:
    static void Open(int count, int type, engine::Callback<> callback);
    void Pay(int number);
    void ShowOnBar(int number);
    void ShowSure();
    void CloseSelf();
};
