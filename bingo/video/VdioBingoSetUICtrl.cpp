/*
 * Runs the video round's settings popup: sound and music switches, the call speed, and two ways
 * out. Each switch writes its stored preference and then repaints from it, so the picture follows
 * what was saved and no copy is kept here. Closing returns to the round after a shrink, while
 * going back to the lobby closes the round and this screen at once. Both exits share m_Closing, so
 * whichever starts first blocks the other.
 */
#include "bingo/video/VdioBingoSetUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/GamePlayPosManager.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <spdlog/spdlog.h>

namespace BingoTime {

namespace {

// White at full alpha, used to bring back segments that were made transparent.
constexpr engine::Color opaque{1, 1, 1, 1};

void PlayClick() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
}

// One shared callback, so a second close while one is pending closes nothing more.
void CloseSettingsScreen() {
    UIManager::instance().Close(UIType::VdioBingoSetUI, true, false);
}

// Null when no round is alive or it is not a video round; the way back to the lobby works without
// one.
VdioBingoGameUICtrl* Round() {
    return dynamic_cast<VdioBingoGameUICtrl*>(BingoGameUiCtrl::instance.Get());
}

} // namespace

void VdioBingoSetUICtrl::Awake() {
    const engine::Object& root = Owner();
    _content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    _SoundEffectButton = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/SoundEffect"));
    _MusicButton = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/Music"));
    _speed = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/Speed"));
    BindClick(root, "Content/CloseButton",
              engine::Callback<>::Bind(this, &VdioBingoSetUICtrl::OnClickCloseButton));
    BindClick(root, "Content/ReturnGame",
              engine::Callback<>::Bind(this, &VdioBingoSetUICtrl::OnClickBackDaTing));
    BindClick(root, "Content/SoundEffect",
              engine::Callback<>::Bind(this, &VdioBingoSetUICtrl::OnClickSoundEffect));
    BindClick(root, "Content/Music", engine::Callback<>::Bind(this, &VdioBingoSetUICtrl::OnClickMusic));
    // Only the content grows from nothing; the screen's root keeps its scale.
    if (engine::Object* content = _content.Get()) {
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, PlayerGlobalData::openSecodeUiUseTime)
            .SetEase(engine::EaseType::OutQuad);
    }
    InitUI();
    InitSpeed();
}

void VdioBingoSetUICtrl::InitUI() {
    SetButtonSate(_SoundEffectButton.Get(), PrefsKeys::PlayerSetSoundEffect.Get());
    SetButtonSate(_MusicButton.Get(), PrefsKeys::PlayerSetBackgroundMusic.Get());
}

// Exactly one of the two pictures is active when both children exist.
void VdioBingoSetUICtrl::SetButtonSate(engine::Object* button, bool isOn) {
    if (button == nullptr) {
        return;
    }
    if (engine::Object* on = engine::RequireChild(*button, "ON")) {
        on->SetActive(isOn);
    }
    if (engine::Object* off = engine::RequireChild(*button, "Off")) {
        off->SetActive(!isOn);
    }
}

void VdioBingoSetUICtrl::InitSpeed() {
    engine::Object* speed = _speed.Get();
    if (speed == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < speed->ChildCount(); ++i) {
        // Copied into the closure by value, so each segment keeps its own index after the loop
        // moves on.
        const int index = static_cast<int>(i);
        if (auto* button = speed->Child(i)->GetComponent<engine::Button>()) {
            button->onClick.Subscribe(
                engine::Callback<>::Closure(this, [this, index] { OnClickSpeed(index); }));
        }
    }
    // The segments above the level are see-through; the others keep the template's colour.
    const int level = PlayerDataMannager::systemyCallNumberSpeedLevel();
    for (std::size_t i = 0; i < speed->ChildCount(); ++i) {
        // Level 3 leaves indices 0, 1 and 2 visible and clears index 3 onwards; level 0 clears
        // them all.
        if (static_cast<int>(i) > level - 1) {
            if (auto* image = speed->Child(i)->GetComponent<engine::Image>()) {
                image->color = PlayerGlobalData::transparent;
            }
        }
    }
}

// Sets both colours, unlike the first painting, because segments may have to come back: going from
// level 2 to 4 must make indices 2 and 3 opaque again.
void VdioBingoSetUICtrl::PaintSpeed() const {
    engine::Object* speed = _speed.Get();
    if (speed == nullptr) {
        return;
    }
    const int level = PlayerDataMannager::systemyCallNumberSpeedLevel();
    for (std::size_t i = 0; i < speed->ChildCount(); ++i) {
        if (auto* image = speed->Child(i)->GetComponent<engine::Image>()) {
            image->color = static_cast<int>(i) > level - 1 ? PlayerGlobalData::transparent : opaque;
        }
    }
}

void VdioBingoSetUICtrl::OnClickSoundEffect() {
    OnChangeSoundEffect(!PrefsKeys::PlayerSetSoundEffect.Get());
    InitUI();
}

void VdioBingoSetUICtrl::OnClickMusic() {
    OnChangeMusic(!PrefsKeys::PlayerSetBackgroundMusic.Get());
    InitUI();
}

void VdioBingoSetUICtrl::OnChangeSoundEffect(bool isOn) {
    PrefsKeys::PlayerSetSoundEffect.Set(isOn);
    // After the switch, so the click is heard only when effects were just turned on.
    PlayClick();
}

void VdioBingoSetUICtrl::OnChangeMusic(bool isOn) {
    PlayClick();
    // Stored before the refresh, so that background music is brought up to date with the new
    // choice already in place.
    PrefsKeys::PlayerSetBackgroundMusic.Set(isOn);
    SoundManager::instance().RefrenBackGroundSates();
}

void VdioBingoSetUICtrl::OnClickSpeed(int index) {
    PlayClick();
    // Segments count from 0 and levels from 1, so the first segment sets level 1 and a click
    // cannot choose level 0. The level is saved before PaintSpeed, which reads it back.
    PlayerDataMannager::systemyCallNumberSpeedLevel(index + 1);
    PaintSpeed();
}

void VdioBingoSetUICtrl::OnClickCloseButton() {
    if (m_Closing) {
        return;
    }
    // Not cleared again in this class: once an exit has begun, further presses on either button do
    // nothing.
    m_Closing = true;
    PlayClick();
    if (engine::Object* content = _content.Get()) {
        engine::Tween::Scale(content, 0.0f, PlayerGlobalData::openSecodeUiUseTime);
    }
    // Calls a free function with no owner, so the delayed close does not depend on this object.
    // The delay equals the shrink time, which lets the animation finish.
    static const engine::Callback<> close = engine::Callback<>::Stateless(nullptr, &CloseSettingsScreen);
    SchudleManger::instance().Schudle(close, PlayerGlobalData::openSecodeUiUseTime);
    // The bonus-pool tip may still hold the round.
    PlayerDataMannager::roundPause.Release(RoundPause::Holder::Menu, PlayerDataMannager::gameState);
}

void VdioBingoSetUICtrl::OnClickBackDaTing() {
    VdioBingoGameUICtrl* round = Round();
    // After the end the round goes to its summary; a purchase under way keeps the player in it.
    if (m_Closing || (round != nullptr && !round->CanLeave())) {
        return;
    }
    m_Closing = true;
    PlayClick();
    if (round != nullptr) {
        // The round is closed first, then this screen, and the lobby opens last, once both have
        // been told to close.
        round->CloseUI();
    }
    CloseSettingsScreen();
    // The round shut the back key; the lobby's quit dialog needs it again.
    GamePlayPosManager::instance().canUseEscapeBack = true;
    GameTypeMannager::instance().OpenDating(true, {});
}

} // namespace BingoTime
