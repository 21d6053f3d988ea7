/*
 * Shows two stored sound settings as toggles and writes a change back as soon as it is made. Awake
 * wires the buttons and toggles, loads the stored values through InitUI and then lets the content
 * pop up. The click sound and the stored setting are ordered differently in the two toggle
 * handlers, so their order matters. Closing shrinks the content first and removes the screen after
 * the same time.
 */
#include "bingo/settings/BingoSetUICtrl.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppSettings.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "monetisation/SDKManager.h"

#include <string>

namespace BingoTime {

namespace {

void PlayClick() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
}

// Needs no object, so the delayed close can run through a callback that is not bound to this
// component.
void CloseSettingsScreen() {
    UIManager::instance().Close(UIType::BingoTimeSetUI, true, false);
}

// A missing child gives an empty reference, which is why each use below tests Get() first.
engine::Ref<engine::Toggle> ToggleAt(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<engine::Toggle>(child != nullptr ? child->GetComponent<engine::Toggle>() : nullptr);
}

} // namespace

void BingoSetUICtrl::Awake() {
    BindClick(Owner(), "Content/FeedBackButton",
              engine::Callback<>::Bind(this, &BingoSetUICtrl::OnClickFeedBack));
    BindClick(Owner(), "Content/CloseButton",
              engine::Callback<>::Bind(this, &BingoSetUICtrl::OnClickCloseButton));
    m_SoundEffect = ToggleAt(Owner(), "Content/SoundEffect");
    m_Music = ToggleAt(Owner(), "Content/Music");
    m_Content = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content"));
    // Subscribed before InitUI runs, since InitUI counts on these handlers hearing its changes.
    if (engine::Toggle* effects = m_SoundEffect.Get()) {
        effects->onValueChanged.Subscribe(
            engine::Callback<bool>::Bind(this, &BingoSetUICtrl::OnChangeSoundEffect));
    }
    if (engine::Toggle* music = m_Music.Get()) {
        music->onValueChanged.Subscribe(engine::Callback<bool>::Bind(this, &BingoSetUICtrl::OnChangeMusic));
    }
    InitUI();
    if (engine::Object* content = m_Content.Get()) {
        // The content starts at scale 0, so it is not seen at full size before the tween takes it
        // to 1 in 0.3 s.
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, popSeconds).SetEase(engine::EaseType::OutExpo);
    }
}

void BingoSetUICtrl::InitUI() {
    // A toggle whose stored state differs from the template's reports the change, so its
    // handler stores the value again, clicks and re-applies the music.
    if (engine::Toggle* effects = m_SoundEffect.Get()) {
        effects->SetIsOn(PrefsKeys::PlayerSetSoundEffect.Get());
    }
    if (engine::Toggle* music = m_Music.Get()) {
        music->SetIsOn(PrefsKeys::PlayerSetBackgroundMusic.Get());
    }
}

void BingoSetUICtrl::OnChangeSoundEffect(bool isOn) {
    PrefsKeys::PlayerSetSoundEffect.Set(isOn);
    // After the switch, so only turning effects on is heard.
    PlayClick();
}

void BingoSetUICtrl::OnChangeMusic(bool isOn) {
    PlayClick();
    // Stored before the refresh, so that the music is re-applied with the new choice and not the
    // old one.
    PrefsKeys::PlayerSetBackgroundMusic.Set(isOn);
    SoundManager::instance().RefrenBackGroundSates();
}

void BingoSetUICtrl::OnClickFeedBack() {
    PlayClick();
    // Without the OS services the mail is still sent, with empty brackets and no version in its
    // subject.
    const auto* os = engine::Engine::Current().GetSystem<engine::OsServices>();
    const std::string subject = "Feedback From Orvanta [" +
                                (os != nullptr ? os->DeviceModel() : std::string()) + "]  " +
                                (os != nullptr ? os->ApplicationVersion() : std::string());
    SDKManager::instance().SendEmail(AppSettings::Current().supportEmail, subject, "");
}

void BingoSetUICtrl::OnClickCloseButton() {
    PlayClick();
    // The shrink takes popSeconds, the same 0.3 s as the delay of the close below, so the screen
    // goes when the content has reached scale 0.
    if (engine::Object* content = m_Content.Get()) {
        engine::Tween::Scale(content, 0.0f, popSeconds);
    }
    // One shared callback, so a second press while the close is pending closes nothing more.
    static const engine::Callback<> close = engine::Callback<>::Stateless(nullptr, &CloseSettingsScreen);
    SchudleManger::instance().Schudle(close, popSeconds);
}

} // namespace BingoTime
