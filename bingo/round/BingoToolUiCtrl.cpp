/*
 * Drives the heads-up display of a bingo round: the called ball, the clock, the power-up meter,
 * the diamond bonus pool and the short-lived icons that fly over the cards. Awake resolves the
 * template's children into references once, and the later methods work on those, mostly by copying
 * a pattern, tweening the copy and scheduling its destruction. The meter moves through charging,
 * powered up and cooling down, with m_CurrentType holding the loaded power-up and m_PowerStep the
 * routine that runs the last two steps. The pool is driven by player data: a landing diamond
 * starts the countdown, Update refreshes it, and an expired window resets it. Nearly every step
 * tests its reference, so an absent child drops one effect and not the round.
 */
#include "bingo/round/BingoToolUiCtrl.h"

#include "app/effects/UIAnimation.h"
#include "app/format/TextFormat.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "app/widgets/TemplatePattern.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/data/Saturating.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/shop/BingoShopUICtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetisation/AdsSuperManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace BingoTime {

namespace {

// Shared by the outgoing ball's tweens, its destruction and the delay before the number is spoken,
// so these stay in step when the value changes.
constexpr double ballMoveSeconds = 0.3;
constexpr float oldBallScale = 0.3f;

struct FlyPath {
    ItemType type;
    const char* path;
};
// The row order matters: FindReferences stores the object of row i in m_FlyPrefabs[i], and
// GetFlyPreFabByItemType searches this table by type and uses the same index. A new item type
// needs its row here and a larger array size.
constexpr std::array<FlyPath, 13> flyPaths{{{ItemType::Coin, "FlyObj/Coin"},
                                            {ItemType::Xp, "FlyObj/Xp"},
                                            {ItemType::Diamond, "FlyObj/diamon"},
                                            {ItemType::Bingo, "FlyObj/Bingo"},
                                            {ItemType::Box, "FlyObj/Box"},
                                            {ItemType::AddTime, "FlyObj/AddTime"},
                                            {ItemType::AutoSelect1, "FlyObj/Auto1"},
                                            {ItemType::AutoSelect2, "FlyObj/Auto2"},
                                            {ItemType::AutoSelect3, "FlyObj/Auto3"},
                                            {ItemType::AutoSelect4, "FlyObj/Auto4"},
                                            {ItemType::ZhuanShi, "FlyObj/ZhuanShi"},
                                            {ItemType::BingoEffect, "FlyObj/BingoEffect"},
                                            {ItemType::AddBall_1, "FlyObj/AddBall_1"}}};

// A missing child and a child without the component both give an empty reference, which the
// callers test when they use it.
template <class T> engine::Ref<T> Find(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}

engine::Ref<engine::Object> FindObject(const engine::Object& root, std::string_view path) {
    return engine::Ref<engine::Object>(engine::RequireChild(root, path));
}

// Pads to at least two digits: 7 gives "07" and 42 gives "42", while 120 stays "120". The value
// must not be negative, which both callers ensure by clamping first.
std::string TwoDigits(long long value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// Fractions are cut off and negative spans count as zero. For 3725.9 seconds, whole is 3725, which
// gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05". Hours are not wrapped at 24.
std::string SpanText(double seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

void ColorAll(engine::Object* copy, engine::Color color) {
    for (auto* graphic : copy->GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->color = color;
    }
}

} // namespace

void BingoToolUiCtrl::DescribeFields(engine::FieldList<BingoToolUiCtrl>& fields) {
    fields.Field("screenTemplate", &BingoToolUiCtrl::screenTemplate);
}

// The order matters: hiding, binding and InitToolsUI all use children of the template, and
// screenTemplate must be set before the first copy is made because CopyPattern passes it on.
// ChildAwake runs once the references exist but before the pool is drawn, so a subclass can rely
// on the first and prepare for the second.
void BingoToolUiCtrl::Awake() {
    instance = engine::Ref<BingoToolUiCtrl>(this);
    if (screenTemplate.empty()) {
        screenTemplate = UIType::BingoTimeMainGame.prefabName;
    }
    FindReferences();
    HideAtCreation();
    BindButtons();
    ChildAwake();
    InitToolsUI();
}

void BingoToolUiCtrl::FindReferences() {
    const engine::Object& root = Owner();
    m_BallShowPos = FindObject(root, "Ball/Target");
    m_BallAnimaTionCreatePos = FindObject(root, "Ball/AnimaCreatePos");
    m_BallAnimaTionDestroyPos = FindObject(root, "Ball/AnimDestroyPos");
    m_BallBackGround = FindObject(root, "Ball/Background");
    moveSelecdStartPos = FindObject(root, "SelecdMoveStarPos");
    // Each slot is filled at its table index even when the child is absent, so an empty reference
    // never shifts the icons after it.
    for (std::size_t i = 0; i < flyPaths.size(); ++i) {
        // The extra-ball icon belongs to the video round's template only.
        m_FlyPrefabs[i] = flyPaths[i].type == ItemType::AddBall_1
                              ? engine::Ref<engine::Object>(root.Find(flyPaths[i].path))
                              : FindObject(root, flyPaths[i].path);
    }
    m_AddXpPrefab = FindObject(root, "FlyObj/AddXp");
    m_AddCoinPrefab = FindObject(root, "FlyObj/AddCoin");
    m_TempObjParent = FindObject(root, "TempObjParent");
    m_BunsPooL = FindObject(root, "BunsPooL");
    // The child order is the slot number: ShowFlyDiamon and InitToolsUI index this list with the
    // player's diamond slot. The list can be shorter than poolDiamondSlots, so its own size is
    // what has to be checked.
    if (engine::Object* list = engine::RequireChild(root, "BunsPooL/DiamondList")) {
        for (std::size_t i = 0; i < list->ChildCount() && i < PlayerDataMannager::poolDiamondSlots; ++i) {
            m_BunsDiamonList.emplace_back(list->Child(i));
        }
    }
    m_BunsTimeText = Find<engine::Text>(root, "BunsPooL/TimeText");
    m_BunsCoinText = Find<engine::Text>(root, "BunsPooL/Coin");
    m_BunsAddCoinText = FindObject(root, "BunsPooL/AddCoinText");
    m_PowerCoin = FindObject(root, "Power/Background/Image");
    m_PowerIcon = Find<engine::Image>(root, "Power/Background/Image");
    m_PowerTips = FindObject(root, "Power/PowerTip");
    m_ChargingSlider = Find<engine::Slider>(root, "Power/PowerUp");
    m_CoolDownSlider = Find<engine::Slider>(root, "Power/Cooling");
    m_NoPowerImage = Find<engine::Image>(root, "Power/Background/NoPower");
    m_TimeText = Find<engine::Text>(root, "GameTime/Time");
    m_ReduceTimeEffect = FindObject(root, "GameTime/TimeReduceEeffect");
    m_AddTimeEffect = FindObject(root, "GameTime/TimeAddEeffect");
    m_BingoEffectParent = FindObject(root, "BingoEffect");
    // At most five effects are kept, in child order. ShowBingoEffect picks from them with a number
    // that starts at 1.
    if (engine::Object* effects = m_BingoEffectParent.Get()) {
        for (std::size_t i = 0; i < effects->ChildCount() && i < 5; ++i) {
            m_BingoEffectPrefabs.emplace_back(effects->Child(i));
        }
    }
    // The child order must follow the numeric values of BallColor, since CreateBall turns the
    // colour straight into an index of this list.
    if (engine::Object* balls = engine::RequireChild(root, "Ballprefabs")) {
        for (std::size_t i = 0; i < balls->ChildCount() && i < 5; ++i) {
            m_BallPrefabs.emplace_back(balls->Child(i));
        }
    }
}

// Hides what serves only as a pattern or a position marker. Hidden objects are still used: copies
// of the patterns are activated by Copy, and the ball markers are only asked for their world
// position.
void BingoToolUiCtrl::HideAtCreation() {
    if (engine::Object* fly = Owner().Find("FlyObj")) {
        fly->SetActive(false);
    }
    SetActive(m_BunsAddCoinText, false);
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(false);
    }
    if (engine::Slider* cool = m_CoolDownSlider.Get()) {
        cool->Owner().SetActive(false);
    }
    SetActive(m_BallShowPos, false);
    SetActive(m_BallAnimaTionCreatePos, false);
    SetActive(m_BallAnimaTionDestroyPos, false);
}

void BingoToolUiCtrl::BindButtons() {
    // Only the special bingo mode gets a working add-power button; in other modes the child is
    // left without a handler.
    if (GameTypeMannager::gamePlayType == GamePalyType::SpecialBingo) {
        if (auto* add = Owner().Find("Power/PowerTip/NoPower/AddPower")) {
            if (auto* button = add->GetComponent<engine::Button>()) {
                button->onClick.Subscribe(
                    engine::Callback<>::Bind(this, &BingoToolUiCtrl::OnClickAddPowerBingoTime));
            }
        }
    }
    if (auto* home = engine::RequireChild(Owner(), "BackHome")) {
        if (auto* button = home->GetComponent<engine::Button>()) {
            button->onClick.Subscribe(engine::Callback<>::Bind(this, &BingoToolUiCtrl::OnClickBackHomeBtn));
        }
    }
}

void BingoToolUiCtrl::Start() {
    m_BallBackgroundIsRota = true;
    ChildStart();
}

void BingoToolUiCtrl::Update() {
    if (m_BallBackgroundIsRota) {
        if (engine::Object* disc = m_BallBackGround.Get()) {
            // Scaling by the frame time makes the disc turn at the same speed at any frame rate.
            disc->SetLocalRotation(disc->LocalRotation() +
                                   m_BallBackgroundRotaSpeed * static_cast<float>(engine::Time::Delta()));
        }
    }
    // The countdown shows whole seconds, so the text is rebuilt about once a second and not each
    // frame. The remaining time is computed afresh from the player data in RefreshBunsTime, so
    // resetting this counter to zero adds up no drift.
    if (m_IsShowBunsTime) {
        m_CurrentBounUpTextTime += engine::Time::Delta();
        if (m_CurrentBounUpTextTime > 1) {
            m_CurrentBounUpTextTime = 0;
            RefreshBunsTime();
        }
    }
}

engine::Object* BingoToolUiCtrl::CopyPattern(const engine::Object& pattern, engine::Object& parent) const {
    return TemplatePattern::Copy(pattern, parent, screenTemplate);
}

// Common path for the effects and balls made here. The copy is activated explicitly because a
// pattern may be hidden, as the pool's coin text is. Returns null when the source or the parent is
// missing or the copy fails, so callers must test the result.
engine::Object* BingoToolUiCtrl::Copy(engine::Object* source, engine::Object* parent,
                                      engine::Vector2 at) const {
    if (source == nullptr || parent == nullptr) {
        return nullptr;
    }
    engine::Object* copy = CopyPattern(*source, *parent);
    if (copy != nullptr) {
        copy->SetActive(true);
        copy->SetWorldPosition(at);
    }
    return copy;
}

// Each colour covers fifteen numbers with the upper bound included: 15 is red, 16 is blue, 60 is
// yellow and 61 is green. Nothing is rejected, so numbers below 1 come out red and those above 75
// green.
BallColor BingoToolUiCtrl::GetBallColor(int number) {
    if (number <= 15) {
        return BallColor::BallRed;
    }
    if (number <= 30) {
        return BallColor::BallBlue;
    }
    if (number <= 45) {
        return BallColor::BallPurple;
    }
    if (number <= 60) {
        return BallColor::BallYellow;
    }
    return BallColor::BallGreen;
}

// The ball becomes a sibling of the hidden target marker and not its child, since a child would be
// hidden with it. Returns null when the colour has no pattern or the marker has no parent.
engine::Object* BingoToolUiCtrl::CreateBall(BallColor color, int number) {
    const auto index = static_cast<std::size_t>(color);
    engine::Object* target = m_BallShowPos.Get();
    if (index >= m_BallPrefabs.size() || target == nullptr || target->Parent() == nullptr) {
        return nullptr;
    }
    engine::Object* ball = Copy(m_BallPrefabs[index].Get(), target->Parent(), target->WorldPosition());
    if (ball == nullptr) {
        return nullptr;
    }
    ball->SetName("Ball" + std::to_string(number));
    if (engine::Object* label = ball->Find("Number")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(std::to_string(number));
        }
    }
    return ball;
}

engine::Object* BingoToolUiCtrl::CreateBall(int number) {
    return CreateBall(GetBallColor(number), number);
}

// If no ball can be made, the method leaves before touching m_CurrentBall, so the previous ball
// stays on screen. Otherwise the new ball takes over the reference first and the old one is
// retired through a local pointer. Without animation the swap is immediate and no number is
// spoken.
void BingoToolUiCtrl::ShowCurrentNumber(int number, bool isShowAnimation) {
    engine::Object* ball = CreateBall(number);
    if (ball == nullptr) {
        return;
    }
    engine::Object* old = m_CurrentBall.Get();
    m_CurrentBall = engine::Ref<engine::Object>(ball);
    if (!isShowAnimation) {
        if (engine::Object* target = m_BallShowPos.Get()) {
            ball->SetWorldPosition(target->WorldPosition());
        }
        if (old != nullptr) {
            old->GetScene().Destroy(old);
        }
        return;
    }
    if (engine::Object* create = m_BallAnimaTionCreatePos.Get()) {
        ball->SetWorldPosition(create->WorldPosition());
    }
    if (old != nullptr) {
        if (engine::Object* leave = m_BallAnimaTionDestroyPos.Get()) {
            engine::Tween::Move(old, leave->WorldPosition(), static_cast<float>(ballMoveSeconds));
        }
        engine::Tween::Scale(old, oldBallScale, static_cast<float>(ballMoveSeconds));
        // The old ball is destroyed exactly when its move and shrink end. It is no longer
        // m_CurrentBall by then, so a further call cannot retire it a second time.
        TemplatePattern::DestroyAfter(old, ballMoveSeconds);
    }
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [number] { SoundManager::instance().PlayNumber(number); }),
        ballMoveSeconds);
}

// Negative times show as zero, and 75 seconds gives "01:15". The leading zero is fixed, so the
// two-digit minutes hold for times below 600 seconds.
std::string BingoToolUiCtrl::TimeText(int time) {
    const int seconds = std::max(time, 0);
    return "0" + std::to_string(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void BingoToolUiCtrl::ShowTime(int time) {
    SetText(m_TimeText, TimeText(time));
}

// The sign of the argument is ignored here and in ShowTimeReduceEffect: the method called decides
// the direction, so 10 and -10 both show as "+10" here and as "-10" there.
void BingoToolUiCtrl::ShowTimeAddEffect(int count) {
    ShowTimeEffect(std::abs(count), m_AddTimeEffect.Get());
}

void BingoToolUiCtrl::ShowTimeReduceEffect(int count) {
    ShowTimeEffect(-std::abs(count), m_ReduceTimeEffect.Get());
}

void BingoToolUiCtrl::ShowTimeEffect(int count, engine::Object* effectTemplate) {
    if (effectTemplate == nullptr) {
        return;
    }
    engine::Object* copy = Copy(effectTemplate, effectTemplate->Parent(), effectTemplate->WorldPosition());
    if (copy == nullptr) {
        return;
    }
    if (engine::Object* label = copy->Find("Time")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            // Only the plus has to be added, because to_string already writes the minus of a
            // negative count.
            text->SetText((count > 0 ? "+" : "") + std::to_string(count));
        }
        label->SetLocalScale({0, 0});
        engine::Tween::Scale(label, 1.0f, 0.7f);
    }
    if (engine::Object* flip = copy->Find("Animation")) {
        flip->GetOrAddComponent<UIAnimation>()->m_TimeInterval = 0.2f;
    }
    TemplatePattern::DestroyAfter(copy, 1);
}

// Returns null for None, for a type without a row in the table, and for a row whose child was not
// found. ChangeToolsIcon relies on this to leave the meter's picture alone for such types.
engine::Object* BingoToolUiCtrl::GetFlyPreFabByItemType(ItemType type) const {
    if (type == ItemType::None) {
        return nullptr;
    }
    for (std::size_t i = 0; i < flyPaths.size(); ++i) {
        if (flyPaths[i].type == type) {
            return m_FlyPrefabs[i].Get();
        }
    }
    return nullptr;
}

// The picture is set in the dimmed colour, and ShowPowerUp later turns it white, so brightness
// tells a loaded power-up from a ready one.
void BingoToolUiCtrl::ShowIcon(engine::Object* iconTemplate) {
    engine::Image* icon = m_PowerIcon.Get();
    const auto* source =
        iconTemplate != nullptr ? iconTemplate->GetComponentInChildren<engine::Image>(true) : nullptr;
    if (icon != nullptr && source != nullptr) {
        icon->sprite = source->sprite;
        icon->color = PlayerDataMannager::ToolsOnGirdColor;
    }
}

void BingoToolUiCtrl::ShowEmptyMeterIcon() {
    engine::Image* icon = m_PowerIcon.Get();
    const engine::Image* empty = m_NoPowerImage.Get();
    if (icon != nullptr && empty != nullptr) {
        icon->sprite = empty->sprite;
        icon->color = PlayerDataMannager::ToolsOnGirdColor;
    }
}

// The numeric value of the type is the index of the child to show, so the children of PowerTip
// must keep the order of PowerTipType. A value that matches no child hides them all.
void BingoToolUiCtrl::ShowPowerTip(PowerTipType type) {
    m_ShownTip = type;
    if (engine::Object* tips = m_PowerTips.Get()) {
        for (std::size_t i = 0; i < tips->ChildCount(); ++i) {
            tips->Child(i)->SetActive(static_cast<int>(i) == static_cast<int>(type));
        }
    }
    // A power-up routine still waiting would otherwise wake later and replace the no-power display
    // with the powered-up or cooling one.
    if (type == PowerTipType::NoPower && m_PowerStep) {
        StopRoutine(*m_PowerStep);
        m_PowerStep.reset();
    }
}

// The type is stored at once, but the picture may follow later. While the cooling slider is
// visible it is first drained to zero over powerStepSeconds, and FinishChangeTools runs after
// that. It reads m_CurrentType when it runs, so if the type changes again during the drain, the
// newest one is drawn.
void BingoToolUiCtrl::ChangeToolsIcon(ItemType type) {
    m_CurrentType = type;
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(false);
    }
    if (GetFlyPreFabByItemType(type) == nullptr) {
        return;
    }
    engine::Slider* cool = m_CoolDownSlider.Get();
    if (cool != nullptr && cool->Owner().ActiveSelf()) {
        LerpSlider(cool, 0, powerStepSeconds);
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoToolUiCtrl::FinishChangeTools),
                                          powerStepSeconds);
        return;
    }
    FinishChangeTools();
}

void BingoToolUiCtrl::FinishChangeTools() {
    ShowIcon(GetFlyPreFabByItemType(m_CurrentType));
    if (engine::Slider* cool = m_CoolDownSlider.Get()) {
        cool->Owner().SetActive(false);
    }
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->SetValueWithoutNotify(0);
    }
    ShowPowerTip(PowerTipType::None);
}

// The type is cleared first so that no icon can be looked up for it any more. The tip comes last
// and also stops a pending power-up routine.
void BingoToolUiCtrl::ShowNoPower() {
    m_CurrentType = ItemType::None;
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(false);
    }
    if (engine::Slider* cool = m_CoolDownSlider.Get()) {
        cool->Owner().SetActive(false);
    }
    ShowEmptyMeterIcon();
    ShowPowerTip(PowerTipType::NoPower);
}

// Compares sprite names so that ShowIcon runs only when the picture differs. After a cooldown the
// meter shows the empty sprite, so the next charge puts the loaded power-up's picture back, and
// further charges leave it as it is.
void BingoToolUiCtrl::ChangePowerIcon() {
    engine::Object* source = GetFlyPreFabByItemType(m_CurrentType);
    const auto* sourceImage =
        source != nullptr ? source->GetComponentInChildren<engine::Image>(true) : nullptr;
    const engine::Image* icon = m_PowerIcon.Get();
    if (sourceImage != nullptr && icon != nullptr && icon->SpriteName() != sourceImage->SpriteName()) {
        ShowIcon(source);
    }
}

// The value is the new fill level of the meter, with 1 as full. The slider glides there from
// wherever it stands, and only its own object is switched on, the cooling slider being hidden in
// the same step.
void BingoToolUiCtrl::ShowPowerCharge(float value) {
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(true);
    }
    if (engine::Slider* cool = m_CoolDownSlider.Get()) {
        cool->Owner().SetActive(false);
    }
    ShowPowerTip(PowerTipType::Charging);
    ChangePowerIcon();
    SoundManager::instance().PlayBingoSound(SoundType::powerup_charge);
    LerpSlider(m_ChargingSlider.Get(), value, powerStepSeconds);
    // The comparison is exact, so the caller has to pass precisely 1 for a full meter; 0.99 fills
    // the slider almost to the end but starts no power-up.
    if (value == 1.0f) {
        DoShowPowerUp();
    }
}

// Waits one powerStepSeconds for the charging slider to reach the top, shows the ready state for
// another, then starts the cooldown. An earlier routine is stopped first so that two sequences
// cannot switch the meter in turn.
void BingoToolUiCtrl::DoShowPowerUp() {
    if (m_PowerStep) {
        StopRoutine(*m_PowerStep);
    }
    // The component is passed as a parameter and not captured. A coroutine keeps copies of its
    // parameters in its frame, while captures live in the lambda object, which is gone after this
    // statement and so before the first wait ends.
    m_PowerStep = StartRoutine([](BingoToolUiCtrl* self) -> engine::Routine {
        co_await engine::WaitForSeconds(powerStepSeconds);
        self->ShowPowerUp();
        co_await engine::WaitForSeconds(powerStepSeconds);
        self->ShowCoolDown();
    }(this));
}

void BingoToolUiCtrl::DoShowCoolDown() {
    ShowCoolDown();
}

void BingoToolUiCtrl::ShowPowerUp() {
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(true);
        charge->SetValueWithoutNotify(1);
    }
    ShowPowerTip(PowerTipType::PowerUp);
    if (engine::Image* icon = m_PowerIcon.Get()) {
        icon->color = engine::Color::White();
    }
}

void BingoToolUiCtrl::ShowCoolDown() {
    SoundManager::instance().PlayBingoSound(SoundType::cooldown);
    if (engine::Slider* charge = m_ChargingSlider.Get()) {
        charge->Owner().SetActive(false);
    }
    // Cooling begins with a full slider. Nothing here drains it; that happens in ChangeToolsIcon
    // when the next power-up is loaded, which recognises the cooldown by this object being active.
    if (engine::Slider* cool = m_CoolDownSlider.Get()) {
        cool->Owner().SetActive(true);
        cool->SetValueWithoutNotify(1);
    }
    ShowEmptyMeterIcon();
    ShowPowerTip(PowerTipType::CoolDown);
}

void BingoToolUiCtrl::LerpSlider(engine::Slider* slider, float value, float time) {
    // A time of zero or less is turned away because the routine divides by it. The slider then
    // keeps its present value and does not jump to the target.
    if (slider == nullptr || time <= 0) {
        return;
    }
    StartRoutine(LerpSliderRoutine(engine::Ref<engine::Slider>(slider), value, time));
}

// The start value is read once and each frame computes the position from the elapsed time, so
// uneven frames do not change the duration. Going from 0.25 to 0.75 in 2 seconds, the slider
// stands at 0.5 after 1 second. The reference is tested again after each wait, and the routine
// ends if the slider has been destroyed.
engine::Routine BingoToolUiCtrl::LerpSliderRoutine(engine::Ref<engine::Slider> slider, float value,
                                                   float time) {
    const double start = engine::Time::Now();
    const float from = slider ? slider->Value() : 0;
    while (true) {
        engine::Slider* live = slider.Get();
        if (live == nullptr) {
            co_return;
        }
        const double elapsed = engine::Time::Now() - start;
        // The clamp keeps the last frame from overshooting. The value is written before the end
        // test, so the frame that exceeds the time still sets the slider to its target.
        const float t = std::clamp(static_cast<float>(elapsed / time), 0.0f, 1.0f);
        live->SetValueWithoutNotify(from + (value - from) * t);
        if (elapsed > time) {
            co_return;
        }
        co_await engine::WaitOneFrame();
    }
}

// The copy grows and brightens to white for 0.5 seconds, rises from 0.5 to 1.0, fades from 1.0 to
// 1.5 and is destroyed at 1.6, just after the fade. Changing one duration means moving the delays
// after it as well.
void BingoToolUiCtrl::ShowFlayAdd(engine::Vector2 startPos, engine::Object* iconTemplate,
                                  const std::string& showText) {
    engine::Object* copy = Copy(iconTemplate, m_TempObjParent.Get(), startPos);
    if (copy == nullptr) {
        return;
    }
    engine::Color endColor = engine::Color::White();
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
        text->SetText(showText);
        if (&text->Owner() != copy && text->Owner().Parent() != copy) {
            text->color = PlayerDataMannager::ToolsOnGirdColor;
        }
        // One end colour serves all graphics of the copy. The text supplies it first, and an
        // image, if there is one, overrides it with its own colour, read before the image is
        // dimmed.
        endColor = text->color.WithAlpha(0);
    }
    if (auto* image = copy->GetComponentInChildren<engine::Image>(true)) {
        endColor = image->color.WithAlpha(0);
        image->color = PlayerDataMannager::ToolsOnGirdColor;
    }
    const engine::Vector2 end{startPos.x, startPos.y + 60 * PlayerDataMannager::localToWroldRate.x};
    engine::Tween::Scale(copy, {1.3f, 1.3f}, 0.5f);
    engine::Tween::Move(copy, end, 0.5f).SetDelay(0.5f);
    for (auto* graphic : copy->GetComponentsInChildren<engine::Graphic>(true)) {
        engine::Tween::ColorTo(graphic, engine::Color::White(), 0.5f);
        engine::Tween::ColorTo(graphic, endColor, 0.5f).SetDelay(1.0f);
    }
    TemplatePattern::DestroyAfter(copy, 1.6);
}

void BingoToolUiCtrl::ShowFlyXp(engine::Vector2 startPos, int count) {
    ShowFlayAdd(startPos, m_AddXpPrefab.Get(), "+" + std::to_string(count) + "XP");
}

void BingoToolUiCtrl::ShowFlyCoin(engine::Vector2 startPos, int count) {
    ShowFlayAdd(startPos, m_AddCoinPrefab.Get(), "+" + std::to_string(count));
}

// Flies a diamond to its slot in one second. The slot counts from 0, and a number outside the list
// is ignored, including one for which the template has no child.
void BingoToolUiCtrl::ShowFlyDiamon(engine::Vector2 startPos, int slot) {
    if (slot < 0 || slot >= static_cast<int>(m_BunsDiamonList.size())) {
        return;
    }
    engine::Object* target = m_BunsDiamonList[static_cast<std::size_t>(slot)].Get();
    engine::Object* copy = Copy(GetFlyPreFabByItemType(ItemType::Diamond), m_TempObjParent.Get(), startPos);
    if (copy == nullptr || target == nullptr) {
        return;
    }
    ColorAll(copy, PlayerDataMannager::ToolsOnGirdColor);
    engine::Tween::Scale(copy, {1.3f, 1.3f}, 1);
    engine::Tween::Move(copy, target->WorldPosition(), 1);
    for (auto* graphic : copy->GetComponentsInChildren<engine::Graphic>(true)) {
        engine::Tween::ColorTo(graphic, engine::Color::White(), 1);
    }
    TemplatePattern::DestroyAfter(copy, 1);
    const engine::Ref<engine::Object> slotRef(target);
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this,
                                    [this, slotRef, slot] {
                                        // Runs when the diamond lands. The slot is held by
                                        // reference and tested again because it may have been
                                        // destroyed during the flight. Hiding Hue marks the slot
                                        // as collected.
                                        if (engine::Object* s = slotRef.Get()) {
                                            if (auto* hue = s->Find("Hue")) {
                                                hue->SetActive(false);
                                            }
                                        }
                                        // The first diamond opens the bonus window, so the
                                        // countdown starts with its landing. If the player data
                                        // holds no start time, the flag stays false and the text
                                        // shows zeros.
                                        if (slot == 0) {
                                            m_FirstGetDiaminTime = PlayerDataMannager::FirstDiamondTicks();
                                            m_IsShowBunsTime = m_FirstGetDiaminTime.has_value();
                                            RefreshBunsTime();
                                        }
                                    }),
        1);
    // With the last slot filled, the full row stays visible for two seconds after the landing and
    // is then cleared. Passing false resets only the display and leaves the stored diamond count
    // alone.
    if (slot == PlayerDataMannager::poolDiamondSlots - 1) {
        SchudleManger::instance().MustExecuteSchudle(
            engine::Callback<>::Closure(this, [this] { ResetBunsDiamonData(false); }), 3);
    }
}

// Coins go into the pool only while a first-diamond time is stored. The stored amount is raised
// before any visuals, so it is right even when the template has no text to copy. The sum saturates
// and therefore cannot wrap around.
void BingoToolUiCtrl::ShowBunsAddCoinEffect(int count) {
    const auto window = PlayerDataMannager::PlayerGetFirstGetGameDiamonTime();
    if (!window || window->empty()) {
        return;
    }
    PlayerDataMannager::PlayerGameCoinForDiamon(
        SaturatingAdd(PlayerDataMannager::PlayerGameCoinForDiamon(), std::int64_t{count}));
    engine::Object* source = m_BunsAddCoinText.Get();
    engine::Object* copy =
        source != nullptr ? Copy(source, m_TempObjParent.Get(), source->WorldPosition()) : nullptr;
    if (copy != nullptr) {
        if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
            text->SetText("+" + std::to_string(count));
            engine::Tween::ColorTo(text, engine::Color::White(), 1);
            engine::Tween::ColorTo(text, {1, 1, 1, 0}, 1).SetDelay(1);
        }
        const engine::Vector2 at = copy->WorldPosition();
        engine::Tween::Move(copy, {at.x, at.y + 50 * PlayerDataMannager::localToWroldRate.y}, 2);
        TemplatePattern::DestroyAfter(copy, 2.1);
    }
    // The pool's total is redrawn only once the rising text has gone, so the number appears to
    // absorb the coins shown.
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [this] { RefreshBunsCoin(); }), 2.1);
}

// The index starts at 1, so 1 picks the first effect, while 0 and numbers beyond the loaded
// effects do nothing. The copy grows for 0.8 seconds, is collapsed at 2 and destroyed at 2.5.
void BingoToolUiCtrl::ShowBingoEffect(engine::Vector2 pos, int index) {
    if (index < 1 || index > static_cast<int>(m_BingoEffectPrefabs.size())) {
        return;
    }
    engine::Object* copy =
        Copy(m_BingoEffectPrefabs[static_cast<std::size_t>(index - 1)].Get(), m_TempObjParent.Get(), pos);
    if (copy == nullptr) {
        return;
    }
    copy->SetLocalScale({0, 0});
    engine::Tween::Scale(copy, 1.0f, 0.8f);
    const engine::Ref<engine::Object> effect(copy);
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(copy,
                                    [effect] {
                                        if (engine::Object* live = effect.Get()) {
                                            engine::Tween::Kill(live);
                                            live->SetLocalScale({0, 0});
                                        }
                                    }),
        2);
    TemplatePattern::DestroyAfter(copy, 2.5);
}

void BingoToolUiCtrl::RefreshBunsCoin() {
    SetText(m_BunsCoinText, TextFormat::GetMonoyString(PlayerDataMannager::PoolInPlay(), ',', 3));
}

// The stored start only tells whether a window is open; the remaining time comes from the age in
// the player data. Once nothing is left, the reset takes over, writing the zeros itself and
// switching off the refresh in Update.
void BingoToolUiCtrl::RefreshBunsTime() {
    const auto age = PlayerDataMannager::FirstDiamondAge();
    if (!m_FirstGetDiaminTime || !age) {
        SetText(m_BunsTimeText, "00:00:00");
        return;
    }
    const double elapsed = std::chrono::duration<double>(*age).count();
    const double left = bunsWindowSeconds - elapsed;
    if (left <= 0) {
        ResetBunsDiamonData();
        return;
    }
    SetText(m_BunsTimeText, SpanText(left));
}

// Restores the pool from the player data when the screen is created. RefreshBunsTime must run
// before the slots are drawn, because an expired window makes it switch on every Hue, and the loop
// below then sets each slot from the count.
void BingoToolUiCtrl::InitToolsUI() {
    RefreshBunsCoin();
    m_FirstGetDiaminTime = PlayerDataMannager::FirstDiamondTicks();
    m_IsShowBunsTime = m_FirstGetDiaminTime.has_value();
    RefreshBunsTime();
    const int count =
        std::clamp(PlayerDataMannager::playerGameDiamonCount(), 0, PlayerDataMannager::poolDiamondSlots);
    for (std::size_t i = 0; i < m_BunsDiamonList.size(); ++i) {
        if (engine::Object* slot = m_BunsDiamonList[i].Get()) {
            if (auto* hue = slot->Find("Hue")) {
                // Hue covers a slot that is still empty. With a count of 2, slots 0 and 1 are
                // uncovered and those from 2 on stay covered.
                hue->SetActive(static_cast<int>(i) >= count);
            }
        }
    }
}

// Puts the slots and the countdown back to their empty look and stops the refresh in Update. The
// stored diamond count is zeroed only on request, so a caller can clear the display alone.
void BingoToolUiCtrl::ResetBunsDiamonData(bool clearCount) {
    for (const auto& slot : m_BunsDiamonList) {
        if (engine::Object* live = slot.Get()) {
            if (auto* hue = live->Find("Hue")) {
                hue->SetActive(true);
            }
        }
    }
    m_IsShowBunsTime = false;
    m_FirstGetDiaminTime.reset();
    SetText(m_BunsTimeText, "00:00:00");
    if (clearCount) {
        PlayerDataMannager::playerGameDiamonCount(0);
    }
}

void BingoToolUiCtrl::OnClickAddPowerBingoTime() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
    UIManager::instance().OpenUI(
        UIType::BingoTimeShop, UIManager::OpenCallback::Closure(this, [this](engine::Object* shop) {
            if (auto* ctrl = shop->GetComponent<BingoShopUICtrl>()) {
                ctrl->onBuyFinish = engine::Callback<>::Bind(this, &BingoToolUiCtrl::OnPowerShopClosed);
            }
        }));
}

void BingoToolUiCtrl::OnPowerShopClosed() {
    // What was bought there may be the first power-up the round can load.
    if (BingoGameUiCtrl* round = BingoGameUiCtrl::instance.Get()) {
        round->InitCanuseTools();
    }
}

void BingoToolUiCtrl::OnClickBackHomeBtn() {
    // Leaving is possible only while the round is in play, so a press during the count-in or after
    // the end has no effect, not even the click sound.
    if (PlayerDataMannager::gameState != GameState::PlayIng) {
        return;
    }
    SoundManager::instance().PlayBingoSound(SoundType::click);
    if (BingoGameUiCtrl* round = BingoGameUiCtrl::instance.Get()) {
        round->CloseUI();
    }
    // The round screen is going, so the bet screen is opened by a callback of the whole run.
    AdsSuperManager::instance().ShowInterAd(
        engine::Callback<>::Stateless(
            nullptr, +[] { UIManager::instance().OpenUI(UIType::BingoTimeYaZhu); }),
        {});
}

// Start or end point for effects at the meter. Without the icon it falls back to the component's
// own position, so callers get a usable point and need no test.
engine::Vector2 BingoToolUiCtrl::PowerCoinPosition() const {
    const engine::Object* coin = m_PowerCoin.Get();
    return coin != nullptr ? coin->WorldPosition() : Owner().WorldPosition();
}

engine::Vector2 BingoToolUiCtrl::SelecdMoveStartPosition() const {
    const engine::Object* start = moveSelecdStartPos.Get();
    return start != nullptr ? start->WorldPosition() : Owner().WorldPosition();
}

} // namespace BingoTime
