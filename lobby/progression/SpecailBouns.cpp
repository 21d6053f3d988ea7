/*
 * Switches the lobby bonus between a count-down and a Collect button. InitSpecilBounds is the one
 * place that derives the whole display from the stored collect time; Awake calls it, Update
 * repeats it while the count-down runs, and a press calls it after paying or refusing. Payment
 * happens only in the press handler, which checks readiness for itself and does not rely on the
 * button's state.
 */
#include "lobby/progression/SpecailBouns.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/RewardMarkKey.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyParts.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/VideoTopBarCtr.h"

void SpecailBouns::Awake() {
    m_SpecilBoundCollectButton = LobbyParts::Bind(
        Owner(), "Collect",
        engine::Callback<>::Bind(this, &SpecailBouns::OnClickCollectSpecilBoundsButtonCollectCoin));
    m_SpicilBounsTime = LobbyParts::Require<engine::Text>(Owner(), "Time");
    idleShow = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Idle"));
    m_SpecilBoundText = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Collect/Text"));
    if (engine::Text* time = m_SpicilBounsTime.Get()) {
        time->SetText("00:00:00");
    }
    InitSpecilBounds();
}

TimeHelper::Ticks SpecailBouns::SinceLastCollect(const TimeHelper::Reading& now) {
    return RewardMarkKey::lobbyCoins.Elapsed(now);
}

// The comparison is strict: at exactly the full period the bonus is not ready yet.
bool SpecailBouns::IsReady(const TimeHelper::Reading& now) {
    return SinceLastCollect(now) > PlayerGlobalData::TotalGetCoinsRewardTime();
}

void SpecailBouns::InitSpecilBounds() {
    // One reading serves the whole refresh, so the ready state and the time shown cannot disagree.
    const TimeHelper::Reading now = TimeHelper::Read();
    const TimeHelper::Ticks elapsed = SinceLastCollect(now);
    const bool ready = elapsed > PlayerGlobalData::TotalGetCoinsRewardTime();
    if (engine::Button* collect = m_SpecilBoundCollectButton.Get()) {
        collect->interactable = ready;
    }
    engine::SetActive(m_SpecilBoundText, ready);
    engine::SetActive(idleShow, !ready);
    if (engine::Text* time = m_SpicilBounsTime.Get()) {
        time->Owner().SetActive(!ready);
        if (!ready) {
            // The start is rebuilt on the local clock from the elapsed time: at 15:00 with one
            // hour elapsed it is 14:00. The stored moment is not used directly, since elapsed time
            // is not measured on the local clock.
            time->SetText(TextFormat::GetShengYuTime(PlayerGlobalData::TotalGetCoinsRewardTime(),
                                                     now.local - elapsed, now.local));
        }
    }
    // Once the bonus is ready the refresh stops, until a press leads back to the count-down.
    m_IsUpdateTime = !ready;
}

void SpecailBouns::Update() {
    if (!m_IsUpdateTime) {
        return;
    }
    m_IntervarUpdate += engine::Time::Delta();
    // Frame time adds up until it passes one second, which spares the text a rebuild on every
    // frame.
    if (m_IntervarUpdate > 1) {
        m_IntervarUpdate = 0;
        InitSpecilBounds();
    }
}

void SpecailBouns::OnClickCollectSpecilBoundsButtonCollectCoin() {
    // The press reads the clock again: a clock set back since the button turned ready pays nothing.
    const TimeHelper::Reading now = TimeHelper::Read();
    if (!IsReady(now)) {
        // A refused press redraws the state, which also sets the count-down going again.
        InitSpecilBounds();
        return;
    }
    // The collect time and the credit are written together, so they are saved in one frame.
    RewardMarkKey::lobbyCoins.StoreNow(now);
    PlayerGlobalData::AddPlayerDollarCount(PlayerGlobalData::rewardCoins);
    m_IsUpdateTime = true;
    // The collect time is already stored, so this refresh finds almost no time elapsed and
    // disables the button.
    InitSpecilBounds();
    SoundManager::instance().PlayVideoPokerSound(SoundType::collect_now);
    ShowCredit();
    if (VideoPokerDating* lobby = VideoPokerDating::instance.Get()) {
        lobby->AddNotificOnlyFunc(true);
    }
}

// Display only: the credit has been added before, so a missing bar or coin icon costs the player
// nothing. The coins fly from this object to the bar's icon.
void SpecailBouns::ShowCredit() {
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    if (bar == nullptr) {
        return;
    }
    bar->LerpAddCoinEffect(PlayerGlobalData::rewardCoins, countUpSeconds);
    if (engine::Object* coin = bar->coinIcon.Get()) {
        bar->ShowCotiuneFlayObj(*coin, Owner().WorldPosition(), coin->WorldPosition(),
                                Vector3{flyScale, flyScale, flyScale}, flyTime, flyDelay, flyCount, {});
    }
}
