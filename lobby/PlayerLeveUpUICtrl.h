#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Text;
} // namespace engine

// The level-up popup: shows the old and the new level, counts the gem reward up and down and
// lets the bingo top bar count it in, fades out and closes itself 4 s after it first shows,
// running the opener's action just before. The level check has credited the gems already, so
// the popup credits nothing and closing it early loses nothing. Nothing shortens its sequence.
class PlayerLeveUpUICtrl final : public engine::Component {
public:
    // Seconds from the popup's first frame.
    static constexpr double countDownTime = 1.5;
    static constexpr double fadeOutTime = 3.5;
    static constexpr double finishTime = 4.0;
    static constexpr float countSeconds = 1.0f;
    static constexpr float fadeOutSeconds = 0.5f;

    // The live bingo top bar's gem count-up (its gem text counts in `count` and raises +n). The
    // bar sets it as its own callback, so it lapses with the bar.
    static inline engine::Callback<int> lerpAddGemsOnTopBar;

    int m_WinCount = 0;
    engine::Callback<> _onFinishCallback;

    // Opens the popup, or brings the open one to the front with these values. False when it could
    // not open: then it never calls back.
    static bool ShowPlayerLevelUpUI(int count, int level, engine::Callback<> callback);

    void ShowPlayerLevelUp(int count, int level);
    void ShowBoundGameWin(int count);

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeReward(int count);
    void RestartIfShowing();
    void StartTimeline();
    void CountReward(float from, float to);
    void OnCountDown();
    void OnFadeOut();
    void OnFinish();
    void CountInOnTopBar();

    engine::Ref<engine::Text> playerLevel;
    engine::Ref<engine::Text> playerOldLevel;
    engine::Ref<engine::Text> reWard;
    // Counts the level-ups shown, so the end of one that was replaced closes nothing.
    std::uint64_t showing = 0;
    // The top bar has yet to count in the gems shown.
    bool countInOwed = false;
    bool started = false;
};
