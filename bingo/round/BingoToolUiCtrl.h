#pragma once

#include "bingo/data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace BingoTime {

enum class BallColor { BallYellow = 0, BallPurple = 1, BallRed = 2, BallBlue = 3, BallGreen = 4 };
enum class PowerTipType { NoPower = 0, Charging = 1, CoolDown = 2, PowerUp = 3, None = 4 };

// The display layer of a bingo round: the called ball with its voice, the clock and its time
// effects, the power-up meter, the bonus pool of the level in play, the rising reward effects,
// the bingo celebrations and the back-home button. It owns no rules; the round tells it.
class BingoToolUiCtrl : public engine::Component {
public:
    // The HUD of the round on screen; every reader tests it.
    static inline engine::Ref<BingoToolUiCtrl> instance;

    static constexpr float powerStepSeconds = 1;
    // The template the screen was built from; its patterns are copied from it.
    std::string screenTemplate;

    static void DescribeFields(engine::FieldList<BingoToolUiCtrl>& fields);
    static constexpr double bunsWindowSeconds = 24.0 * 3600.0;

    void ShowCurrentNumber(int number, bool isShowAnimation);
    engine::Object* CreateBall(BallColor color, int number);
    engine::Object* CreateBall(int number);
    static BallColor GetBallColor(int number);
    void RotaBallBackground(bool isRota) { m_BallBackgroundIsRota = isRota; }

    void ShowTime(int time);
    static std::string TimeText(int time);
    void ShowTimeAddEffect(int count);
    void ShowTimeReduceEffect(int count);
    void ShowTimeEffect(int count, engine::Object* effectTemplate);

    void ChangeToolsIcon(ItemType type);
    void ShowNoPower();
    void ShowPowerCharge(float value);
    void ShowPowerUp();
    void ShowCoolDown();
    void ShowPowerTip(PowerTipType type);
    void ChangePowerIcon();
    PowerTipType ShownPowerTip() const { return m_ShownTip; }
    ItemType LoadedPowerType() const { return m_CurrentType; }

    engine::Object* GetFlyPreFabByItemType(ItemType type) const;
    void ShowFlayAdd(engine::Vector2 startPos, engine::Object* iconTemplate, const std::string& showText);
    void ShowFlyXp(engine::Vector2 startPos, int count);
    void ShowFlyCoin(engine::Vector2 startPos, int count);
    // Flies a diamond into pool slot `slot` (0 to 4), the slot the daub filled.
    void ShowFlyDiamon(engine::Vector2 startPos, int slot);
    void ShowBunsAddCoinEffect(int count);
    void ShowBingoEffect(engine::Vector2 pos, int index);

    void InitToolsUI();
    // Greys the five slots and stops the window's count-down; with clearCount the level's
    // stored diamond count becomes 0.
    void ResetBunsDiamonData(bool clearCount = true);
    void OnClickAddPowerBingoTime();
    // The shop this HUD opened has closed: the round's meter is loaded again.
    void OnPowerShopClosed();
    void OnClickBackHomeBtn();

    // A copy of one of the screen's patterns (icons, effects, balls) under `parent`.
    engine::Object* CopyPattern(const engine::Object& pattern, engine::Object& parent) const;
    engine::Vector2 PowerCoinPosition() const;
    engine::Vector2 SelecdMoveStartPosition() const;
    engine::Object* TempObjParent() const { return m_TempObjParent.Get(); }
    engine::Object* CurrentBall() const { return m_CurrentBall.Get(); }

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Object* Copy(engine::Object* source, engine::Object* parent, engine::Vector2 at) const;
    void LerpSlider(engine::Slider* slider, float value, float time);
    engine::Routine LerpSliderRoutine(engine::Ref<engine::Slider> slider, float value, float time);
    void ShowIcon(engine::Object* iconTemplate);
    void ShowEmptyMeterIcon();
    void DoShowPowerUp();
    void DoShowCoolDown();
    void FinishChangeTools();
    void RefreshBunsTime();
    void RefreshBunsCoin();
    void FindReferences();
    void BindButtons();
    void HideAtCreation();

    engine::Ref<engine::Object> m_BallShowPos;
    engine::Ref<engine::Object> m_BallAnimaTionCreatePos;
    engine::Ref<engine::Object> m_BallAnimaTionDestroyPos;
    engine::Ref<engine::Object> m_BallBackGround;
    engine::Ref<engine::Object> moveSelecdStartPos;
    std::array<engine::Ref<engine::Object>, 13> m_FlyPrefabs;
    engine::Ref<engine::Object> m_AddXpPrefab;
    engine::Ref<engine::Object> m_AddCoinPrefab;
    engine::Ref<engine::Object> m_TempObjParent;
    engine::Ref<engine::Object> m_BunsPooL;
    std::vector<engine::Ref<engine::Object>> m_BunsDiamonList;
    engine::Ref<engine::Text> m_BunsTimeText;
    engine::Ref<engine::Text> m_BunsCoinText;
    engine::Ref<engine::Object> m_BunsAddCoinText;
    engine::Ref<engine::Object> m_PowerCoin;
    engine::Ref<engine::Image> m_PowerIcon;
    engine::Ref<engine::Object> m_PowerTips;
    engine::Ref<engine::Slider> m_ChargingSlider;
    engine::Ref<engine::Slider> m_CoolDownSlider;
    engine::Ref<engine::Image> m_NoPowerImage;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Object> m_ReduceTimeEffect;
    engine::Ref<engine::Object> m_AddTimeEffect;
    engine::Ref<engine::Object> m_BingoEffectParent;
    std::vector<engine::Ref<engine::Object>> m_BallPrefabs;
    std::vector<engine::Ref<engine::Object>> m_BingoEffectPrefabs;

    engine::Ref<engine::Object> m_CurrentBall;
    bool m_BallBackgroundIsRota = false;
    float m_BallBackgroundRotaSpeed = -30;
    ItemType m_CurrentType = ItemType::None;
    PowerTipType m_ShownTip = PowerTipType::None;
    std::optional<std::int64_t> m_FirstGetDiaminTime;
    bool m_IsShowBunsTime = false;
    double m_CurrentBounUpTextTime = 0;
    std::optional<engine::RoutineId> m_PowerStep;
};

} // namespace BingoTime
