#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
} // namespace engine

// The rate prompt: No refuses for good; Yes opens the store page and, when the player comes back
// to the game (the window regains the focus), pays the rate reward once through the reward
// popup and closes.
class RateGameUI2Ctrl final : public engine::Component {
public:
    static constexpr float scaleSeconds = 0.5f;
    static constexpr double closeDelay = 0.5;

    engine::Ref<engine::Object> m_Content;
    int m_RateGetCoin = 5000;

    void OnClikYes();
    void OnClikNo();
    void OnApplicationFocus(bool focus);
    void CloseUI();

    bool RewardPaid() const { return rewardPaid; }

protected:
    void Start() override;

private:
    void CloseSelf();

    // Set before the reward popup opens, so no later return to the game pays again.
    bool rewardPaid = false;
};
