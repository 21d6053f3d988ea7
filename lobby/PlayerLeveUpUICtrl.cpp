/*
 * Runs a level-up popup as a timed sequence around one reward count. The static opener passes the
 * values to the popup on the opened screen, and they are stored before the timeline reads them.
 * The timeline begins in Start, or at once when the popup is already running, and schedules three
 * steps: count down, fade out, finish. The flag countInOwed and the counter showing keep a
 * replaced level-up from being counted in twice or from closing its successor.
 */
#include "lobby/PlayerLeveUpUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/ForMatNumber.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {

engine::Ref<engine::Text> FindText(const engine::Object& popup, const char* name) {
    return engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(popup, name, "text"));
}

// Takes 64 bits so the caller can subtract one from the lowest int without overflow. Level 5 gives
// "VIP.5" beside an old level of "VIP.4".
std::string VipText(std::int64_t level) {
    return "VIP." + std::to_string(level);
}

} // namespace

bool PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(int count, int level, engine::Callback<> callback) {
    // Shared with the closure, so its write stays valid however long the closure is held. It turns
    // true only once a popup was found and filled.
    auto shown = std::make_shared<bool>(false);
    UIManager::instance().OpenUI(
        UIType::BingoTimePayerUpLevel,
        UIManager::OpenCallback::Closure(nullptr, [shown, count, level, callback](engine::Object* screen) {
            auto* popup = screen->GetComponent<PlayerLeveUpUICtrl>();
            if (popup == nullptr) {
                spdlog::error("The level-up screen has no level-up popup on it");
                return;
            }
            // This comes before the new action is stored, because TakeReward schedules whatever
            // _onFinishCallback still holds. In the other order the new action would run on the
            // next frame instead of at the end.
            popup->ShowPlayerLevelUp(count, level);
            popup->_onFinishCallback = callback;
            *shown = true;
        }));
    if (!*shown) {
        // A screen that cannot count the reward would never close itself.
        UIManager::instance().Close(UIType::BingoTimePayerUpLevel, true, false);
    }
    return *shown;
}

void PlayerLeveUpUICtrl::ShowPlayerLevelUp(int count, int level) {
    TakeReward(count);
    SetText(playerLevel, VipText(level));
    SetText(playerOldLevel, VipText(std::int64_t{level} - 1));
    RestartIfShowing();
}

void PlayerLeveUpUICtrl::ShowBoundGameWin(int count) {
    TakeReward(count);
    // No level is named here, so the new-level text's object is hidden.
    if (engine::Text* level = playerLevel.Get()) {
        level->Owner().SetActive(false);
    }
    RestartIfShowing();
}

void PlayerLeveUpUICtrl::Awake() {
    playerLevel = FindText(Owner(), "PlayerLevel");
    playerOldLevel = FindText(Owner(), "PlayerOldLevel");
    reWard = FindText(Owner(), "ReWard");
}

void PlayerLeveUpUICtrl::Start() {
    StartTimeline();
}

void PlayerLeveUpUICtrl::TakeReward(int count) {
    // Values for a popup that already shows a level-up: that one is settled first, so its count
    // on the top bar and its opener's action are not lost. The action runs on the next frame,
    // away from this call.
    CountInOnTopBar();
    if (!_onFinishCallback.IsEmpty()) {
        SchudleManger::instance().MustExecuteSchudle(std::exchange(_onFinishCallback, {}), 0);
    }
    SoundManager::instance().PlayBingoSound(SoundType::level_up);
    // Overwritten only after CountInOnTopBar, which passes on the old m_WinCount.
    m_WinCount = count;
    countInOwed = true;
    ++showing;
}

void PlayerLeveUpUICtrl::RestartIfShowing() {
    // Before Start there is nothing to restart; Start launches the timeline with the values stored
    // by then.
    if (started) {
        StartTimeline();
    }
}

void PlayerLeveUpUICtrl::StartTimeline() {
    started = true;
    using Step = void (PlayerLeveUpUICtrl::*)();
    // The count up takes the first second, the count down runs from 1.5 to 2.5 s and the fade from
    // 3.5 to 4.0 s, when OnFinish is due. A changed duration must keep these spans apart.
    const std::array<std::pair<Step, double>, 3> steps{{{&PlayerLeveUpUICtrl::OnCountDown, countDownTime},
                                                        {&PlayerLeveUpUICtrl::OnFadeOut, fadeOutTime},
                                                        {&PlayerLeveUpUICtrl::OnFinish, finishTime}}};
    SchudleManger& schudle = SchudleManger::instance();
    for (const auto& [step, time] : steps) {
        const auto action = engine::Callback<>::Bind(this, step);
        // A restarted sequence replaces the pending steps of the one before.
        schudle.UnSchudle(action);
        schudle.Schudle(action, time);
    }
    CountReward(0, static_cast<float>(m_WinCount));
    Owner().GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    ColorAnimation::DestroyColorAnimation(&Owner(), false);
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, PlayerGlobalData::openUIUseTime,
                                    ColorAnimation::LoopType::None);
}

// Counts in either direction and rounds down on the way, so 12.9 shows as 12.
void PlayerLeveUpUICtrl::CountReward(float from, float to) {
    engine::Text* text = reWard.Get();
    if (text == nullptr) {
        return;
    }
    // A count still running would keep its clock; this one starts its own.
    if (auto* running = text->Owner().GetComponent<TextNumberLerp>()) {
        GetScene().Destroy(running);
    }
    TextNumberLerp::TextLerp(
        &text->Owner(), from, to, countSeconds,
        ForMatNumber::Closure(
            this, [](float number) { return std::to_string(static_cast<long long>(std::floor(number))); }),
        {});
}

void PlayerLeveUpUICtrl::OnCountDown() {
    CountReward(static_cast<float>(m_WinCount), 0);
    CountInOnTopBar();
}

void PlayerLeveUpUICtrl::OnFadeOut() {
    ColorAnimation::OnlyCanvasGroup(&Owner(), 0, fadeOutSeconds, ColorAnimation::LoopType::None);
}

void PlayerLeveUpUICtrl::OnFinish() {
    // Taken before the action runs, since a level-up shown by it raises the counter. Emptying the
    // callback first also keeps TakeReward from scheduling the same action again.
    const std::uint64_t ticket = showing;
    std::exchange(_onFinishCallback, {}).Invoke();
    // The action may have shown another level-up on this popup; that one keeps it open.
    if (ticket == showing) {
        UIManager::instance().Close(UIType::BingoTimePayerUpLevel, true, false);
    }
}

void PlayerLeveUpUICtrl::CountInOnTopBar() {
    // The flag drops before the call, so whichever of OnCountDown and TakeReward comes first
    // passes the count on and the other adds nothing.
    if (std::exchange(countInOwed, false)) {
        lerpAddGemsOnTopBar.Invoke(m_WinCount);
    }
}
