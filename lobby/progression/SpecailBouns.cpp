#include "lobby/progression/SpecailBouns.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/log/LogExcerpt.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyParts.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/VideoTopBarCtr.h"

#include <spdlog/spdlog.h>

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

TimeHelper::Moment SpecailBouns::LastCollectTime(TimeHelper::Moment now) {
    // Read as text: the key's own first read would store a moment of its own clock reading.
    const std::string text = engine::Prefs::GetString(PrefsKeys::PlayerLastGetCoinsRewardTime.name);
    const auto stored = TickText::Parse(text);
    const std::int64_t nowTicks = TickText::FromMoment(now);
    if (stored && *stored <= nowTicks) {
        return TickText::ToMoment(*stored);
    }
    if (stored) {
        spdlog::warn("The credit bonus was last collected in the future; it counts from now");
    } else if (!text.empty()) {
        spdlog::warn("The credit bonus's last collect {} is not a moment; it counts from now",
                     engine::LogQuote(text));
    }
    PrefsKeys::PlayerLastGetCoinsRewardTime.Set(nowTicks);
    return now;
}

bool SpecailBouns::IsReady(TimeHelper::Moment now) {
    const std::chrono::duration<double> elapsed = now - LastCollectTime(now);
    const std::chrono::duration<double> period = PlayerGlobalData::TotalGetCoinsRewardTime();
    return elapsed > period;
}

void SpecailBouns::InitSpecilBounds() {
    const TimeHelper::Moment now = TimeHelper::Now();
    const bool ready = IsReady(now);
    if (engine::Button* collect = m_SpecilBoundCollectButton.Get()) {
        collect->interactable = ready;
    }
    engine::SetActive(m_SpecilBoundText, ready);
    engine::SetActive(idleShow, !ready);
    if (engine::Text* time = m_SpicilBounsTime.Get()) {
        time->Owner().SetActive(!ready);
        if (!ready) {
            time->SetText(TextFormat::GetShengYuTime(PlayerGlobalData::TotalGetCoinsRewardTime(),
                                                     LastCollectTime(now), now));
        }
    }
    m_IsUpdateTime = !ready;
}

void SpecailBouns::Update() {
    if (!m_IsUpdateTime) {
        return;
    }
    m_IntervarUpdate += engine::Time::Delta();
    if (m_IntervarUpdate > 1) {
        m_IntervarUpdate = 0;
        InitSpecilBounds();
    }
}

void SpecailBouns::OnClickCollectSpecilBoundsButtonCollectCoin() {
    // The press reads the clock again: a clock set back since the button turned ready pays nothing.
    const TimeHelper::Moment now = TimeHelper::Now();
    if (!IsReady(now)) {
        InitSpecilBounds();
        return;
    }
    // The collect time and the credit are written together, so they are saved in one frame.
    PrefsKeys::PlayerLastGetCoinsRewardTime.Set(TickText::FromMoment(now));
    PlayerGlobalData::AddPlayerDollarCount(PlayerGlobalData::rewardCoins);
    m_IsUpdateTime = true;
    InitSpecilBounds();
    SoundManager::instance().PlayVideoPokerSound(SoundType::collect_now);
    ShowCredit();
    if (VideoPokerDating* lobby = VideoPokerDating::instance.Get()) {
        lobby->AddNotificOnlyFunc(true);
    }
}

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
