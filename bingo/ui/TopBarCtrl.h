#pragma once

#include "app/data/TimeHelper.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

enum class TopBarType { Dating = 0, BingoTime = 1 };

// The bingo screens' top bar: the balance, gems, level and experience bar, the shop buttons, a
// Home button whose listeners the bingo screens register, a Set button and the gem bonus (6 gems
// every 2 hours, with a count-down between). It animates the credits that screens grant.
class TopBarCtrl final : public engine::Component {
public:
    // The live bar; every reader tests it.
    static inline engine::Ref<TopBarCtrl> instance;

    static constexpr const char* templatePath = "Prefabs/BingoTime/UI/TopBar";

    // Points the lobby's level-up popup at this bar's gem count-up, as a callback of the bar's
    // own so it lapses with the bar; the game connects it.
    static inline std::function<void(TopBarCtrl&)> connectLevelUpGems;

    engine::Event<> onClickBackHome;

    TopBarType topBarType() const { return m_TopBartype; }
    void topBarType(TopBarType type);

    void InitTopBarData();
    // The balance text counts up to the balance over `time`, then +n rises.
    void LerpAddCoinEffect(std::int64_t addNumber, float time);
    void LerpAddGemsEffect(float addNumber, float time);
    // The same count-ups between given values, for a screen that shows credits made earlier.
    void LerpCoinText(std::int64_t from, std::int64_t to, float time);
    void LerpGemsText(double from, double to, float time);
    // Shows these values until the next count-up or refresh.
    void ShowValues(std::int64_t coins, int gems);
    void SetXpSlider(float value, bool isLerp, float time);
    void DisableButtons();
    void ShowCotiuneFlayObj(engine::Object* source, engine::Vector2 startPos, engine::Vector2 endPos,
                            float time, float delay, int count);
    void AddXp(int addNumber);

    void OnClickCollectSpecilBoundsButton();
    // Time since the gem bonus was last collected, in UTC and, for a collect of this run, on the
    // steady clock; negative while a clock set back reads before it.
    static TimeHelper::Ticks SinceLastCollect(const TimeHelper::Reading& now);
    // More than the period has passed since the last collect.
    static bool IsBonusReady(const TimeHelper::Reading& now);

    engine::Object* coinPos() const { return m_CoinPos.Get(); }
    engine::Object* xpPos() const { return m_XpPos.Get(); }
    engine::Object* zhuanShiPos() const { return m_ZhuanShiPos.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitSpecilBounds();
    void OnClickHome();
    void OnClickSet();
    void OnClickAddCoin();
    void OnClickAddDiamon();
    void ShowFlayAddText(engine::Object* source);
    void ConnectLiveHooks();
    engine::Routine SliderRoutine(float value, float time);

    TopBarType m_TopBartype = TopBarType::Dating;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> zhuanShiText;
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Text> m_PlayerLeveText;
    engine::Ref<engine::Object> m_CoinPos;
    engine::Ref<engine::Object> m_XpPos;
    engine::Ref<engine::Object> m_ZhuanShiPos;
    engine::Ref<engine::Object> m_SetButton;
    engine::Ref<engine::Object> m_HomeButton;
    engine::Ref<engine::Object> m_SpecilBoundCollectButton;
    engine::Ref<engine::Text> m_SpicilBounsTime;
    engine::Ref<engine::Object> m_DiamonIcon;
    engine::Ref<engine::Object> m_CoinIcon;
    engine::Ref<engine::Object> m_CoinAddText;
    engine::Ref<engine::Object> m_DiamonAddText;
    double m_IntervarUpdate = 0;
    bool m_IsUpdateTime = true;
    std::optional<engine::RoutineId> sliderRoutine;
};
