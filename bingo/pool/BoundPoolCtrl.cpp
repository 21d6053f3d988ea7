/*
 * Shows the bonus pool's coins, diamond slots and countdown, and makes the pool grow while its
 * window is open. The count, coins and window time live in BingoDataConfig; Start rebuilds the
 * display from them. StartCountdown opens the window, Update then drives growth and countdown, and
 * ResetBunsDiamonData closes it when the time runs out.
 */
#include "bingo/pool/BoundPoolCtrl.h"

#include "app/data/TickText.h"
#include "app/format/TextFormat.h"
#include "app/widgets/SetText.h"
#include "bingo/data/BingoDataConfig.h"
#include "bingo/data/Saturating.h"
#include "engine/core/RequireChild.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <algorithm>

using BingoTime::BingoDataConfig;

namespace {

constexpr double ticksPerSecond = 10'000'000.0;

std::string TwoDigits(long long value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

bool IsSlotCount(int count) {
    return count >= 1 && count <= BoundPoolCtrl::slotCount;
}

} // namespace

// Fractions of a second are cut off: 3725.9 becomes 3725 and reads 01:02:05, given a window at
// least that long.
std::string BoundPoolCtrl::SpanText(double seconds) {
    const auto whole = static_cast<long long>(std::clamp(seconds, 0.0, windowSeconds));
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// Both times are in ticks: 600,000,000 ticks apart means 60 seconds elapsed. The result stops at 0
// once the window has passed, which callers take as expired.
double BoundPoolCtrl::SecondsLeft(std::int64_t opened, std::int64_t now) {
    const double elapsed = static_cast<double>(now - opened) / ticksPerSecond;
    // A window time ahead of the clock never shows more than the window.
    return std::clamp(windowSeconds - elapsed, 0.0, windowSeconds);
}

void BoundPoolCtrl::Awake() {
    instance = engine::Ref<BoundPoolCtrl>(this);
    m_BunsDiamonList = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/DiamondList"));
    if (engine::Object* time = engine::RequireChild(Owner(), "Content/TimeText")) {
        m_BunsTimeText = engine::Ref<engine::Text>(time->GetComponent<engine::Text>());
    }
    if (engine::Object* coins = engine::RequireChild(Owner(), "Content/BoundCoin")) {
        m_BunsCoinText = engine::Ref<engine::Text>(coins->GetComponent<engine::Text>());
    }
}

void BoundPoolCtrl::Start() {
    InitToolsUI();
}

engine::Object* BoundPoolCtrl::nowDiamonUiPos() const {
    const engine::Object* list = m_BunsDiamonList.Get();
    return list != nullptr && list->ChildCount() > 0 ? list->Child(list->ChildCount() - 1) : nullptr;
}

// An active "Hue" child hides the diamond. Slots the list lacks are ignored, so callers may loop
// to slotCount whatever the scene holds.
void BoundPoolCtrl::SetCover(int slot, bool covered) {
    engine::Object* list = m_BunsDiamonList.Get();
    if (list == nullptr || slot < 0 || slot >= static_cast<int>(list->ChildCount())) {
        return;
    }
    if (engine::Object* hue = list->Child(static_cast<std::size_t>(slot))->Find("Hue")) {
        hue->SetActive(covered);
    }
}

void BoundPoolCtrl::ShowPoolCoins() {
    const int coins = BingoDataConfig::PlayerGameCoinForDiamon();
    SetText(m_BunsCoinText, coins == 0 ? std::string("0.00") : TextFormat::GetMonoyString(coins, ',', 3));
}

void BoundPoolCtrl::InitToolsUI() {
    ShowPoolCoins();
    m_IsShowBunsTime = false;
    SetText(m_BunsTimeText, "00:00:00");
    // This has to come before the count is read: an expired window sets the stored count to 0
    // here, and the loop below then lights nothing.
    StartCountdown();
    const int count = BingoDataConfig::playerGameDiamonCount();
    if (count < 0 || count > slotCount) {
        spdlog::warn("The bonus pool holds {} diamonds, outside 0 to {}; no slot is lit", count, slotCount);
        return;
    }
    for (int slot = 0; slot < count; ++slot) {
        SetCover(slot, false);
    }
}

void BoundPoolCtrl::StartCountdown() {
    const std::string stored = BingoDataConfig::PlayerGetFirstGetGameDiamonTime();
    if (stored.empty()) {
        return;
    }
    const auto ticks = TickText::Parse(stored);
    if (!ticks) {
        spdlog::warn("The bonus pool's window time \"{}\" is unreadable; its countdown stays off", stored);
        return;
    }
    m_FirstGetDiaminTime = ticks;
    // The window may have run out while the panel was not there to count it down.
    if (SecondsLeft(*ticks, TickText::Now()) <= 0) {
        ResetBunsDiamonData();
        return;
    }
    m_IsShowBunsTime = true;
    // Shows the time at once instead of leaving zeros until the first step in Update.
    RefreshCountdown();
}

void BoundPoolCtrl::RefreshCountdown() {
    if (!m_FirstGetDiaminTime) {
        return;
    }
    const double left = SecondsLeft(*m_FirstGetDiaminTime, TickText::Now());
    SetText(m_BunsTimeText, SpanText(left));
    if (left <= 0) {
        ResetBunsDiamonData();
    }
}

// Works in steps of just over a second: frames of 0.4 seconds add up to 1.2 before one step runs.
// A long frame still counts as one step, so growth follows steps, not elapsed time.
void BoundPoolCtrl::Update() {
    if (!m_IsShowBunsTime) {
        return;
    }
    m_CurrentBounUpTextTime += engine::Time::Delta();
    if (m_CurrentBounUpTextTime <= 1) {
        return;
    }
    m_CurrentBounUpTextTime = 0;
    const int growth = BingoDataConfig::perBit * BingoDataConfig::perBitTimes;
    if (growth != 0) {
        // The sum is stored before ShowPoolCoins reads it back, and it stops at the integer limit
        // instead of overflowing.
        BingoDataConfig::PlayerGameCoinForDiamon(
            BingoTime::SaturatingAdd(BingoDataConfig::PlayerGameCoinForDiamon(), growth));
    }
    ShowPoolCoins();
    RefreshCountdown();
}

// Clearing the flag also ends the pool's growth, since Update returns early without it. The coins
// and the stored window time are left as they are.
void BoundPoolCtrl::ResetBunsDiamonData() {
    for (int slot = 0; slot < slotCount; ++slot) {
        SetCover(slot, true);
    }
    m_IsShowBunsTime = false;
    SetText(m_BunsTimeText, "00:00:00");
    BingoDataConfig::playerGameDiamonCount(0);
}

// The new count is stored even when isShow is false; the slot display then stays as it was.
void BoundPoolCtrl::AddDiamonCount(int count, bool isShow) {
    BingoDataConfig::playerGameDiamonCount(
        BingoTime::SaturatingAdd(BingoDataConfig::playerGameDiamonCount(), count));
    if (isShow) {
        ShowNowDiamon();
    }
}

void BoundPoolCtrl::ShowNowDiamon() {
    const int count = BingoDataConfig::playerGameDiamonCount();
    if (!IsSlotCount(count)) {
        spdlog::warn("The bonus pool holds {} diamonds, outside 1 to {}; no slot is lit", count, slotCount);
    } else {
        // Only the newest diamond's slot is uncovered: a count of 3 uncovers slot 2 and relies on
        // slots 0 and 1 being lit already.
        SetCover(count - 1, false);
        if (count == 1) {
            // The first diamond opens the window. StartCountdown reads the stored time, so that
            // has to be written before this runs.
            StartCountdown();
        }
    }
    ShowPoolCoins();
}
