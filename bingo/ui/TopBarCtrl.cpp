/*
 * Drives a status bar that shows coin and gem balances, level progress and a timed gem bonus, with
 * buttons around them. Awake finds the child objects, binds the clicks and then draws from
 * PlayerGlobalData and RewardMarkKey, which hold the real values while the widgets only mirror
 * them. The counting effects work backwards from the current balance, so a reward must be credited
 * before its effect is started. While the bonus is counting down, Update repeats its check about
 * once a second, and collecting it restarts that cycle.
 */
#include "bingo/ui/TopBarCtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/RewardMarkKey.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/ForMatNumber.h"
#include "app/format/TextFormat.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "app/widgets/SetText.h"
#include "app/widgets/TemplatePattern.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A missing child or component ends up as a null Ref, which is why the code below tests Get()
// before using a widget.
template <class T> engine::Ref<T> FindComponent(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}

engine::Ref<engine::Object> FindObject(const engine::Object& root, std::string_view path) {
    return engine::Ref<engine::Object>(engine::RequireChild(root, path));
}

// The count-up passes fractional values between its two ends. Flooring them means 1999.7 still
// shows as 1999, so a rising number does not reach its target early.
std::string CoinsText(double cents) {
    return TextFormat::GetMonoyString(std::floor(cents), ',', 3);
}

// The whole part and the fraction are formatted separately: for 12.5 the grouping call gets 12,
// while the unit call gets the unfloored 12.5.
std::string GemsText(double gems) {
    return TextFormat::GetMonoyString(std::floor(gems), ',', 3) +
           TextFormat::GetMoneyFloatUnit(static_cast<float>(gems), 1);
}

void SetInteractable(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* live = object.Get()) {
        for (auto* selectable : live->GetComponents<engine::Selectable>()) {
            selectable->interactable = on;
        }
    }
}

} // namespace

void TopBarCtrl::Awake() {
    // A second live bar is logged but not refused; it takes over as the instance.
    if (instance) {
        spdlog::info("Tapbar 有错........................ ");
    }
    instance = engine::Ref<TopBarCtrl>(this);
    const engine::Object& root = Owner();
    coinText = FindComponent<engine::Text>(root, "Coin/Count");
    zhuanShiText = FindComponent<engine::Text>(root, "Diamond/Count");
    levelSlider = FindComponent<engine::Slider>(root, "PlayerLevel/Progress");
    m_PlayerLeveText = FindComponent<engine::Text>(root, "PlayerLevel/PlayerLevel");
    m_DiamonIcon = FindObject(root, "Diamond/Icon");
    m_CoinAddText = FindObject(root, "Coin/AddText");
    m_DiamonAddText = FindObject(root, "Diamond/AddText");
    BindClick(root, "Coin/Add", engine::Callback<>::Bind(this, &TopBarCtrl::OnClickAddCoin));
    BindClick(root, "Diamond/Add", engine::Callback<>::Bind(this, &TopBarCtrl::OnClickAddDiamon));
    m_CoinPos = FindObject(root, "Coin");
    m_XpPos = FindObject(root, "PlayerLevel");
    m_ZhuanShiPos = FindObject(root, "Diamond");
    m_CoinIcon = FindObject(root, "Coin/Icon");
    // BindClick hands back the object it bound, kept here so that topBarType and DisableButtons
    // can reach the button later.
    m_HomeButton = engine::Ref<engine::Object>(
        BindClick(root, "Home", engine::Callback<>::Bind(this, &TopBarCtrl::OnClickHome)));
    m_SetButton = engine::Ref<engine::Object>(
        BindClick(root, "Set", engine::Callback<>::Bind(this, &TopBarCtrl::OnClickSet)));
    m_SpecilBoundCollectButton = engine::Ref<engine::Object>(
        BindClick(root, "SepcaialBouns/Collect",
                  engine::Callback<>::Bind(this, &TopBarCtrl::OnClickCollectSpecilBoundsButton)));
    m_SpicilBounsTime = FindComponent<engine::Text>(root, "SepcaialBouns/Time");
    // These calls come last because the drawing writes through the references resolved above.
    ConnectLiveHooks();
    InitTopBarData();
    InitSpecilBounds();
}

void TopBarCtrl::ConnectLiveHooks() {
    // Both callbacks name this bar, so a bar that is gone is never called.
    const auto refresh = engine::Callback<>::Bind(this, &TopBarCtrl::InitTopBarData);
    // The assignment replaces the hook of an earlier bar, so refreshes go to the bar that woke
    // last.
    PlayerGlobalData::refreshBingoTopBar = [refresh] { refresh.Invoke(); };
    if (connectLevelUpGems) {
        connectLevelUpGems(*this);
    }
}

// Home shows only for BingoTime and Set only for Dating; a type that is neither hides both.
void TopBarCtrl::topBarType(TopBarType type) {
    m_TopBartype = type;
    if (engine::Object* home = m_HomeButton.Get()) {
        home->SetActive(type == TopBarType::BingoTime);
    }
    if (engine::Object* set = m_SetButton.Get()) {
        set->SetActive(type == TopBarType::Dating);
    }
}

void TopBarCtrl::InitTopBarData() {
    ShowValues(PlayerGlobalData::PlayerCoinCount(), PlayerGlobalData::PlayerDiamonCount());
    if (engine::Slider* slider = levelSlider.Get()) {
        // Set without notifying, so that slider listeners do not take a redraw for input.
        slider->SetValueWithoutNotify(PlayerGlobalData::GetLevelProgress(-1));
    }
    SetText(m_PlayerLeveText, std::to_string(PlayerGlobalData::PlayerCurrentLevel()));
}

void TopBarCtrl::ShowValues(std::int64_t coins, int gems) {
    SetText(coinText, TextFormat::GetMonoyString(coins, ',', 3));
    SetText(zhuanShiText, GemsText(gems));
}

// Call this after the coins are credited. With 500 just added and a balance of 1500, the text runs
// from 1000 to 1500; called before crediting, it would stop at the old balance.
void TopBarCtrl::LerpAddCoinEffect(std::int64_t addNumber, float time) {
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    LerpCoinText(balance - addNumber, balance, time);
}

void TopBarCtrl::LerpCoinText(std::int64_t from, std::int64_t to, float time) {
    engine::Text* text = coinText.Get();
    if (text == nullptr) {
        return;
    }
    const std::int64_t added = to - from;
    // The count runs in doubles, so the final text is written again from the exact integer before
    // the gain label rises.
    const auto onEnd = engine::Callback<engine::Text&>::Closure(this, [this, to, added](engine::Text& shown) {
        shown.SetText(TextFormat::GetMonoyString(to, ',', 3));
        if (engine::Object* rising = m_CoinAddText.Get()) {
            if (auto* label = rising->GetComponent<engine::Text>()) {
                // Only a gain gets a plus here. A drop of 200 passes -200 to the formatter, and
                // zero has no sign added.
                label->SetText((added > 0 ? "+" : "") + TextFormat::GetMonoyString(added, ',', 3));
            }
            ShowFlayAddText(rising);
        }
    });
    TextNumberLerp::TextLerp(&text->Owner(), static_cast<double>(from), static_cast<double>(to), time,
                             ForMatNumber::Closure(this, CoinsText), onEnd);
}

// Like the coin effect, this subtracts from the balance already stored, so the gems must be
// credited first.
void TopBarCtrl::LerpAddGemsEffect(float addNumber, float time) {
    const double gems = PlayerGlobalData::PlayerDiamonCount();
    LerpGemsText(gems - addNumber, gems, time);
}

void TopBarCtrl::LerpGemsText(double from, double to, float time) {
    engine::Text* text = zhuanShiText.Get();
    if (text == nullptr) {
        return;
    }
    const double added = to - from;
    const auto onEnd = engine::Callback<engine::Text&>::Closure(this, [this, to, added](engine::Text& shown) {
        shown.SetText(GemsText(to));
        if (engine::Object* rising = m_DiamonAddText.Get()) {
            if (auto* label = rising->GetComponent<engine::Text>()) {
                label->SetText((added > 0 ? "+" : "") + GemsText(added));
            }
            ShowFlayAddText(rising);
        }
    });
    TextNumberLerp::TextLerp(&text->Owner(), from, to, time, ForMatNumber::Closure(this, GemsText), onEnd);
}

// Works on a copy, so that gains in quick succession each get their own rising label. The caller
// must set the source's text first, because it is carried over to the copy.
void TopBarCtrl::ShowFlayAddText(engine::Object* source) {
    engine::Object* copy = TemplatePattern::Copy(*source, Owner(), templatePath);
    if (copy == nullptr) {
        return;
    }
    copy->SetActive(true);
    copy->SetWorldPosition(source->WorldPosition());
    if (auto* label = copy->GetComponent<engine::Text>()) {
        if (const auto* shown = source->GetComponent<engine::Text>()) {
            label->SetText(shown->text);
        }
        // Starts transparent and reaches full white after one second, halfway through the
        // two-second rise.
        label->color = {1, 1, 1, 0};
        engine::Tween::ColorTo(label, engine::Color::White(), 1);
    }
    // The rise of 50 is measured in the parent's space, then converted to a world point for the
    // move. It depends on the world position having been set above.
    const engine::Vector2 end =
        copy->Parent()->TransformPoint(copy->LocalPosition() + engine::Vector2{0, 50});
    engine::Tween::Move(copy, end, 2);
    const engine::Ref<engine::Object> target(copy);
    // Removal is timed to the end of the move. The copy may already be gone by then, so it is
    // looked up again through its Ref.
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(copy,
                                    [target] {
                                        if (engine::Object* live = target.Get()) {
                                            live->GetScene().Destroy(live);
                                        }
                                    }),
        2);
}

void TopBarCtrl::SetXpSlider(float value, bool isLerp, float time) {
    engine::Slider* slider = levelSlider.Get();
    if (slider == nullptr) {
        return;
    }
    // A slide still running must be stopped first, or two routines would write different values to
    // the slider.
    if (sliderRoutine) {
        StopRoutine(*sliderRoutine);
        sliderRoutine.reset();
    }
    // A time of zero must not reach SliderRoutine, whose first step would divide zero by zero.
    if (!isLerp || time <= 0) {
        slider->SetValueWithoutNotify(value);
        return;
    }
    sliderRoutine = StartRoutine(SliderRoutine(value, time));
}

// Moves linearly from the value shown when the routine starts: from 0.2 to 0.6 over 2 seconds, it
// shows 0.3 after 0.5 seconds. The slider is fetched again each frame, so the routine ends if it
// disappears during a wait.
engine::Routine TopBarCtrl::SliderRoutine(float value, float time) {
    const double start = engine::Time::Now();
    const float from = levelSlider ? levelSlider->Value() : 0;
    while (engine::Slider* slider = levelSlider.Get()) {
        const double elapsed = engine::Time::Now() - start;
        // Past the end the exact target is written, which also keeps the fraction below from
        // exceeding 1.
        if (elapsed > time) {
            slider->SetValueWithoutNotify(value);
            co_return;
        }
        slider->SetValueWithoutNotify(from + (value - from) * static_cast<float>(elapsed / time));
        co_await engine::WaitOneFrame();
    }
}

// The buttons stay visible but stop responding. topBarType changes only visibility, so it does not
// undo this.
void TopBarCtrl::DisableButtons() {
    SetInteractable(m_HomeButton, false);
    SetInteractable(m_SetButton, false);
}

// Purely visual; no balance changes here. Copy k starts after delay * k, so even the first one
// waits. Both positions are fixed at the call and do not follow objects that move later.
void TopBarCtrl::ShowCotiuneFlayObj(engine::Object* source, engine::Vector2 startPos, engine::Vector2 endPos,
                                    float time, float delay, int count) {
    if (source == nullptr) {
        return;
    }
    // Copies are made at launch time, when the source may already be gone; a launch that finds it
    // missing does nothing.
    const engine::Ref<engine::Object> pattern(source);
    for (int k = 1; k <= count; ++k) {
        SchudleManger::instance().MustExecuteSchudle(
            engine::Callback<>::Closure(this,
                                        [this, pattern, startPos, endPos, time] {
                                            engine::Object* from = pattern.Get();
                                            engine::Object* copy =
                                                from != nullptr
                                                    ? TemplatePattern::Copy(*from, Owner(), templatePath)
                                                    : nullptr;
                                            if (copy == nullptr) {
                                                return;
                                            }
                                            copy->SetActive(true);
                                            copy->SetWorldPosition(startPos);
                                            engine::Tween::Move(copy, endPos, time);
                                            engine::Tween::Scale(copy, 0.5f, time);
                                            TemplatePattern::DestroyAfter(copy, time);
                                        }),
            delay * k);
    }
}

// The overload with an argument stores and the one without reads. The redraw then sets the slider
// at once, without a slide.
void TopBarCtrl::AddXp(int addNumber) {
    PlayerGlobalData::PlayerCurrenrExpNumber(PlayerGlobalData::PlayerCurrenrExpNumber() + addNumber);
    InitTopBarData();
}

TimeHelper::Ticks TopBarCtrl::SinceLastCollect(const TimeHelper::Reading& now) {
    return RewardMarkKey::bingoChips.Elapsed(now);
}

// The comparison is strict, so the bonus is not yet ready at exactly the full period.
// InitSpecilBounds uses the same test; if they differed, a visible button could refuse its press.
bool TopBarCtrl::IsBonusReady(const TimeHelper::Reading& now) {
    return SinceLastCollect(now) > PlayerGlobalData::TotalGetChipsRewardTime();
}

// Shows either the collect button or the countdown, both decided from a single clock reading so
// they cannot disagree.
void TopBarCtrl::InitSpecilBounds() {
    const TimeHelper::Reading now = TimeHelper::Read();
    const TimeHelper::Ticks elapsed = SinceLastCollect(now);
    const bool ready = elapsed > PlayerGlobalData::TotalGetChipsRewardTime();
    if (engine::Object* collect = m_SpecilBoundCollectButton.Get()) {
        collect->SetActive(ready);
    }
    if (engine::Text* time = m_SpicilBounsTime.Get()) {
        time->Owner().SetActive(!ready);
        // The start time is rebuilt from the elapsed ticks, so the countdown matches the ready
        // test. With a period of 100 and 30 elapsed, it receives a start 30 before now, leaving
        // 70.
        time->SetText(TextFormat::GetShengYuTime(PlayerGlobalData::TotalGetChipsRewardTime(),
                                                 now.local - elapsed, now.local));
    }
    // Polling stops once the bonus is ready and resumes when collecting brings this back here.
    m_IsUpdateTime = !ready;
}

void TopBarCtrl::Update() {
    if (!m_IsUpdateTime) {
        return;
    }
    m_IntervarUpdate += engine::Time::Delta();
    if (m_IntervarUpdate > 1) {
        // The remainder past one second is dropped without the countdown drifting, since each
        // refresh reads the clock anew.
        m_IntervarUpdate = 0;
        InitSpecilBounds();
    }
}

void TopBarCtrl::OnClickCollectSpecilBoundsButton() {
    // Once per period, whatever presses reach the button and whatever the clock was set to.
    const TimeHelper::Reading now = TimeHelper::Read();
    if (!IsBonusReady(now)) {
        return;
    }
    // The mark is stored before the gems are credited, using the same reading as the check, so a
    // repeated press finds the period just begun.
    RewardMarkKey::bingoChips.StoreNow(now);
    m_IsUpdateTime = true;
    InitSpecilBounds();
    SoundManager::instance().PlayBingoSound(SoundType::collectBingo);
    // Credited before the effect below, which subtracts the reward from the new balance to find
    // its starting number.
    PlayerGlobalData::AddPlayerDiamonCount(PlayerGlobalData::rewardChips);
    LerpAddGemsEffect(static_cast<float>(PlayerGlobalData::rewardChips), 1);
    engine::Object* from = m_SpecilBoundCollectButton.Get();
    engine::Object* to = m_DiamonIcon.Get();
    if (from != nullptr && to != nullptr) {
        // Five copies of the gem icon leave the button at 0.2 to 1.0 seconds, each flying for 0.3,
        // so the last lands at about 1.3 seconds.
        ShowCotiuneFlayObj(to, from->WorldPosition(), to->WorldPosition(), 0.3f, 0.2f, 5);
    }
}

void TopBarCtrl::OnClickHome() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
    // Only raises the event; leaving the screen is up to whoever listens.
    onClickBackHome.Raise();
}

void TopBarCtrl::OnClickSet() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
    UIManager::instance().OpenUI(UIType::BingoTimeSetUI);
}

void TopBarCtrl::OnClickAddCoin() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins, {});
}

void TopBarCtrl::OnClickAddDiamon() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Gems, {});
}
