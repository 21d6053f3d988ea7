/*
 * Shows the course of a multi-strike round around the hands. The screen component drives it in two
 * ways: through its spin and next-level events, which reset the texts and hide level tips, and
 * through direct calls on the shared instance for results, the climb light and the end tip.
 * Results stay up until the next round's first spin clears them. Delayed steps run through
 * SchudleManger, so they look up their objects again when they fire.
 */
#include "poker/legacy/screens/MulitSpriteToolUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/JianBianInterCtrl.h"
#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <spdlog/spdlog.h>

namespace {

constexpr float PopSeconds = 0.3F;
constexpr double RightTipSeconds = 1.0;
constexpr float SettleSeconds = 0.5F;
constexpr double LightSeconds = 1.5;
// The backing of a right tip sits this many local units above the tip.
constexpr float BackRaise = 5;

// Grows the target from nothing to full size; the z scale stays 1 throughout.
void Pop(engine::Object* target) {
    JianBianInterCtrl::JianBianByScale(target, {0, 0, 1}, {1, 1, 1}, PopSeconds, {});
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for negative values, which a plain char above 127 can be, so each
    // character passes through unsigned char.
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::string Cents(std::int64_t cents) {
    return TextFormat::GetMonoyString(cents, ',', 3);
}

} // namespace

void MulitSpriteToolUICtrl::DescribeFields(engine::FieldList<MulitSpriteToolUICtrl>& fields) {
    fields.Field("tipTemplate", &MulitSpriteToolUICtrl::tipTemplate);
}

// Publishes the instance and looks up the layout's parts. A part that is missing stays null, and
// the methods that use it test for that.
void MulitSpriteToolUICtrl::Awake() {
    instance = engine::Ref<MulitSpriteToolUICtrl>(this);
    const engine::Object& root = Owner();
    if (auto* home = engine::RequireComponent<engine::Button>(root, "Home", "button")) {
        home->onClick.Subscribe(engine::Callback<>::Bind(this, &MulitSpriteToolUICtrl::OnClickBackHome));
    }
    _tipPrefab = engine::Ref<engine::Object>(engine::RequireChild(root, "Tips/TipPrefabas"));
    _tipTemp = engine::Ref<engine::Object>(engine::RequireChild(root, "Tips/TipTemp"));
    _levelTips = engine::Ref<engine::Object>(engine::RequireChild(root, "Tips/LevelTip"));
    _rightTipText = engine::Ref<engine::Object>(engine::RequireChild(root, "RightTipText"));
    _leftTipText = engine::Ref<engine::Object>(engine::RequireChild(root, "LeftTipText"));
    _lightEffect = engine::Ref<engine::Object>(engine::RequireChild(root, "Light"));
    // This object only stands in for the tip template in the layout, so it must not be seen in
    // play.
    if (_tipPrefab) {
        _tipPrefab->SetActive(false);
    }
}

void MulitSpriteToolUICtrl::Start() {
    // The screen sits on the same object as this layer. Without it no round events arrive and the
    // home button leads nowhere.
    _gameMain =
        engine::Ref<MulitSpritePukerGameMianUICtrl>(Owner().GetComponent<MulitSpritePukerGameMianUICtrl>());
    if (_gameMain) {
        _gameMain->onInNextLevel.Subscribe(
            engine::Callback<int>::Bind(this, &MulitSpriteToolUICtrl::OnPukerInNextLevel));
        _gameMain->onPukerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &MulitSpriteToolUICtrl::OnPukerStartSpin));
    }
    RestRightTexts();
}

void MulitSpriteToolUICtrl::OnDestroy() {
    // Another copy may have registered itself in the meantime; its entry must survive the end of
    // this one.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

// Puts each level's right side back to its multiplier, with the result text and its backing
// hidden.
void MulitSpriteToolUICtrl::RestRightTexts() {
    if (!_rightTipText) {
        return;
    }
    static constexpr std::array<std::pair<const char*, bool>, 3> parts{
        {{"time", true}, {"type", false}, {"back", false}}};
    for (const auto& level : _rightTipText->Children()) {
        for (const auto& [name, shown] : parts) {
            if (engine::Object* part = engine::RequireChild(*level, name)) {
                part->SetActive(shown);
            }
        }
    }
}

// Only a round's first spin wipes the previous round: the end tip goes, the level tips return and
// both text columns take their opening state.
void MulitSpriteToolUICtrl::OnPukerStartSpin(int times) {
    if (times != 1) {
        return;
    }
    _allTempTipObject.Clear();
    if (_levelTips) {
        for (const auto& tip : _levelTips->Children()) {
            tip->SetActive(true);
        }
    }
    RestRightTexts();
    if (_leftTipText) {
        for (const auto& level : _leftTipText->Children()) {
            SetText(*level, "up", "All Wins Pay");
            SetText(*level, "low", "At This Level");
        }
    }
}

void MulitSpriteToolUICtrl::OnPukerInNextLevel(int level) {
    // Level 0 has no tip, so the children are shifted by one: level 1 hides child 0 and level 3
    // hides child 2. Testing for level 1 first also keeps level - 1 from wrapping round as an
    // unsigned index.
    if (_levelTips && level >= 1 && static_cast<size_t>(level - 1) < _levelTips->ChildCount()) {
        _levelTips->Child(static_cast<size_t>(level - 1))->SetActive(false);
    }
}

void MulitSpriteToolUICtrl::ShowTips(engine::Vector2 pos, std::string_view tip) {
    if (!_tipTemp) {
        return;
    }
    // The copy stays in _allTempTipObject until the next round's first spin clears it; Show can
    // yield null, which then skips the animation.
    if (engine::Object* copy = _allTempTipObject.Show(tipTemplate, *_tipTemp, pos, tip)) {
        Pop(copy);
    }
}

// Replaces the level's multiplier with the result, which pops up over the hand at startPos and
// after RightTipSeconds slides back to its own place. The multiplier stays hidden until
// RestRightTexts.
void MulitSpriteToolUICtrl::ShowRightTip(engine::Vector2 startPos, int index, std::string_view tip) {
    if (!_rightTipText || index < 0 || static_cast<size_t>(index) >= _rightTipText->ChildCount()) {
        return;
    }
    engine::Object& level = *_rightTipText->Child(static_cast<size_t>(index));
    engine::Object* time = engine::RequireChild(level, "time");
    engine::Object* type = engine::RequireChild(level, "type");
    engine::Object* back = engine::RequireChild(level, "back");
    // All three parts are checked before any is changed, so an incomplete level is left as it was.
    if (time == nullptr || type == nullptr || back == nullptr) {
        return;
    }
    time->SetActive(false);
    type->SetActive(true);
    type->SetWorldPosition(startPos);
    if (auto* label = type->GetComponent<engine::Text>()) {
        label->text = Upper(tip);
    }
    back->SetActive(true);
    // startPos is in world units and BackRaise in local ones, so the raise is converted: at a rate
    // of 0.01, 5 local units become 0.05.
    back->SetWorldPosition({startPos.x, startPos.y + BackRaise * PlayerGlobalData::localToWorldRate->y});
    Pop(type);
    Pop(back);
    // The index is captured by value because the call comes after this method has returned.
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(this, [this, index] { SettleRightTip(index); }), RightTipSeconds);
}

void MulitSpriteToolUICtrl::SettleRightTip(int index) {
    // Checks the upper bound again because time has passed; a negative index was already turned
    // away in ShowRightTip.
    if (!_rightTipText || static_cast<size_t>(index) >= _rightTipText->ChildCount()) {
        return;
    }
    engine::Object& level = *_rightTipText->Child(static_cast<size_t>(index));
    if (engine::Object* back = level.Find("back")) {
        back->SetActive(false);
    }
    if (engine::Object* type = level.Find("type")) {
        // The local origin is the text's resting place, so the slide undoes the world position set
        // in ShowRightTip.
        engine::Tween::LocalMove(type, {0, 0}, SettleSeconds).SetEase(engine::EaseType::InOutQuad);
    }
}

// Overwrites the level's opening texts, which OnPukerStartSpin restores for the next round.
void MulitSpriteToolUICtrl::ShowLeftTipText(int index, std::int64_t cout, std::int64_t total) {
    if (!_leftTipText || index < 0 || static_cast<size_t>(index) >= _leftTipText->ChildCount()) {
        return;
    }
    engine::Object& level = *_leftTipText->Child(static_cast<size_t>(index));
    SetText(level, "up", "WIN: " + Cents(cout));
    SetText(level, "low", "HAND TOTAL: " + Cents(total));
}

void MulitSpriteToolUICtrl::ShowLightEffect(engine::Vector2 pos) {
    // Played before the check, so a climb is heard even when the layout has no light.
    SoundManager::instance().PlayVideoPokerSound(SoundType::multi_level);
    if (!_lightEffect) {
        return;
    }
    _lightEffect->SetActive(true);
    _lightEffect->SetWorldPosition(pos);
    // Each beam is handled by itself, so a missing side does not stop the other from playing.
    for (const char* side : {"Left", "Right"}) {
        engine::Object* beam = engine::RequireChild(*_lightEffect, side);
        if (auto* clip = beam != nullptr ? beam->GetComponent<engine::Animation>() : nullptr) {
            clip->Play();
        }
    }
    // The screen waits the same 1.5 seconds between a climb and its deal, so the light goes out
    // about when the cards come; change both constants together.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MulitSpriteToolUICtrl::HideLight),
                                      LightSeconds);
}

void MulitSpriteToolUICtrl::HideLight() {
    if (_lightEffect) {
        _lightEffect->SetActive(false);
    }
}

void MulitSpriteToolUICtrl::OnClickBackHome() {
    if (_gameMain) {
        _gameMain->Leave();
    }
}
