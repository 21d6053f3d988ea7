/*
 * Runs the settings popup. Awake finds the parts, wires the buttons, shows the stored switches and
 * lets the content grow from nothing. The sound and music switches live in PrefsKeys, not in this
 * class: a click changes the stored value and InitUI redraws both buttons from it. Closing the
 * popup or its FAQ starts a shrinking animation and schedules the real closing or hiding for the
 * moment it ends.
 */
#include "poker/table/VideoPukerSetUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/effects/JianBianInterCtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppSettings.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/AnimButton.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/ui/Text.h"
#include "monetisation/SDKManager.h"

#include <string>

namespace {

// Used both as the length of the scale animations and as the delay before hiding or closing. The
// two must stay equal, or a panel would vanish before it has shrunk or linger after it.
constexpr float PopTime = 0.3F;

void PlayClick() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
}

// Looked up again on each call; the callers test the result for null before they use it.
const engine::OsServices* Os() {
    return engine::Engine::Current().GetSystem<engine::OsServices>();
}

// One shared callback, so a second close while one is pending closes nothing more.
void CloseSettingsScreen() {
    UIManager::instance().Close(UIType::VideoPukerSetUI, true, false);
}

// A switch flips to off only from on; any other stored value turns it on.
void Toggle(const PrefsKeys::FlagKey& key) {
    key.Set(!key.Get());
}

} // namespace

void VideoPukerSetUICtrl::BindClick(engine::Object* target, void (VideoPukerSetUICtrl::*handler)()) {
    // A missing object, or one without an AnimButton, is left unbound and the other buttons still
    // work.
    if (auto* button = target != nullptr ? target->GetComponent<AnimButton>() : nullptr) {
        button->onClick().Subscribe(engine::Callback<>::Bind(this, handler));
    }
}

void VideoPukerSetUICtrl::Awake() {
    _content = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content"));
    _SoundButton = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/SoundEffect"));
    _MusicButton = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/Music"));
    _fqa = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "FqaContent"));
    _fqaContent = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "FqaContent/Content"));
    BindClick(engine::RequireChild(Owner(), "Content/Fqa"), &VideoPukerSetUICtrl::OnClickFQA);
    BindClick(engine::RequireChild(Owner(), "Content/FeedBackButton"), &VideoPukerSetUICtrl::OnClickFeedBack);
    BindClick(engine::RequireChild(Owner(), "Content/CloseButton"), &VideoPukerSetUICtrl::CloseUI);
    BindClick(engine::RequireChild(Owner(), "FqaContent/Content/CloseButton"),
              &VideoPukerSetUICtrl::OnClickCloseFqa);
    BindClick(_SoundButton.Get(), &VideoPukerSetUICtrl::OnClickSoundButton);
    BindClick(_MusicButton.Get(), &VideoPukerSetUICtrl::OnClickMusicButton);
    // The version text keeps what the template gave it when there is no text component or no OS
    // service to ask.
    if (engine::Object* version = engine::RequireChild(Owner(), "Content/Vesrion")) {
        if (auto* text = version->GetComponent<engine::Text>(); text != nullptr && Os() != nullptr) {
            text->text = Os()->ApplicationVersion();
        }
    }
    // The switches are set before the popup starts to grow, so it does not open with the
    // template's own ON and OFF state.
    InitUI();
    JianBianInterCtrl::JianBianByScale(_content.Get(), {0, 0, 0}, {1, 1, 1}, PopTime, {});
}

void VideoPukerSetUICtrl::InitUI() {
    SetButtonOnOrOff(_SoundButton.Get(), PrefsKeys::PlayerSetSoundEffect.Get());
    SetButtonOnOrOff(_MusicButton.Get(), PrefsKeys::PlayerSetBackgroundMusic.Get());
}

void VideoPukerSetUICtrl::SetButtonOnOrOff(engine::Object* button, bool isOn) {
    if (button == nullptr) {
        return;
    }
    // ON and OFF are two child objects of which one is shown at a time; either may be absent
    // without affecting the other.
    if (engine::Object* on = engine::RequireChild(*button, "ON")) {
        on->SetActive(isOn);
    }
    if (engine::Object* off = engine::RequireChild(*button, "OFF")) {
        off->SetActive(!isOn);
    }
}

void VideoPukerSetUICtrl::OnClickSoundButton() {
    Toggle(PrefsKeys::PlayerSetSoundEffect);
    // After the switch, so the click is heard only when effects were just turned on.
    PlayClick();
    InitUI();
}

void VideoPukerSetUICtrl::OnClickMusicButton() {
    // Music and effects have separate switches, so the order of click and toggle does not matter
    // here, unlike for the sound button.
    PlayClick();
    Toggle(PrefsKeys::PlayerSetBackgroundMusic);
    // Called after the toggle, so that the sound manager finds the new value if it reads the
    // switch.
    SoundManager::instance().RefrenBackGroundSates();
    InitUI();
}

void VideoPukerSetUICtrl::OnClickFeedBack() {
    PlayClick();
    const engine::OsServices* os = Os();
    // Without an OS service the model and version are empty strings, and the mail is still sent
    // with empty brackets in its subject.
    const std::string subject = "Feedback From Orvanta [" +
                                (os != nullptr ? os->DeviceModel() : std::string()) + "]  " +
                                (os != nullptr ? os->ApplicationVersion() : std::string());
    SDKManager::instance().SendEmail(AppSettings::Current().supportEmail, subject, "");
}

void VideoPukerSetUICtrl::OnClickFQA() {
    PlayClick();
    // The outer object is activated first, because the content that grows inside it cannot be seen
    // while its parent is inactive.
    if (_fqa) {
        _fqa->SetActive(true);
    }
    JianBianInterCtrl::JianBianByScale(_fqaContent.Get(), {0, 0, 0}, {1, 1, 1}, PopTime, {});
}

void VideoPukerSetUICtrl::OnClickCloseFqa() {
    PlayClick();
    JianBianInterCtrl::JianBianByScale(_fqaContent.Get(), {1, 1, 1}, {0, 0, 0}, PopTime, {});
    // The FAQ stays active while it shrinks; hiding it at once would cut the animation off.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VideoPukerSetUICtrl::HideFqa), PopTime);
}

void VideoPukerSetUICtrl::HideFqa() {
    if (_fqa) {
        _fqa->SetActive(false);
    }
}

void VideoPukerSetUICtrl::CloseUI() {
    PlayClick();
    JianBianInterCtrl::JianBianByScale(_content.Get(), {1, 1, 1}, {0, 0, 0}, PopTime, {});
    // The callback is bound to no popup object, so it needs nothing from this instance when it
    // runs. Being static, it is the same callback on each click.
    static const engine::Callback<> close = engine::Callback<>::Stateless(nullptr, &CloseSettingsScreen);
    SchudleManger::instance().Schudle(close, PopTime);
}

void VideoPukerSetUICtrl::OnClickNotificButton() {
    PlayClick();
    // The inner call without an argument reads the setting; the outer one stores its opposite.
    PlayerGlobalData::OpenNotific(!PlayerGlobalData::OpenNotific());
}
