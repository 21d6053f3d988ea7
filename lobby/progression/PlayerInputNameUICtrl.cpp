/*
 * Takes a name from a text field, strips control characters and gives it to the opener when its
 * length fits. Two flags, nameEmpty and tooLongShown, hold the result of the latest checks, and
 * UpdateOk sets the Ok button from them alone. Typing refreshes only the empty flag; length is
 * judged when editing ends or Ok is pressed. Accepting and cancelling both finish in CloseUI.
 */
#include "lobby/progression/PlayerInputNameUICtrl.h"

#include "app/effects/JianBianInterCtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyParts.h"

#include <utility>

namespace {

bool IsControl(char32_t codePoint) {
    // Covers 0x00 to 0x1F, DEL and the second control block 0x80 to 0x9F. A space, 0x20, passes.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

} // namespace

void PlayerInputNameUICtrl::InputName(NameCallback onChangeName) {
    UIManager::instance().OpenUI(
        &UIType::VideoPukerInputNameUI, "PlayerInputNameUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [onChangeName](engine::Object* screen) {
            if (auto* input = screen->GetComponent<PlayerInputNameUICtrl>()) {
                input->_onChangeName = onChangeName;
            }
        }));
}

std::string PlayerInputNameUICtrl::CleanName(std::string_view typed) {
    std::string clean;
    for (std::size_t at = 0; at < typed.size();) {
        // Next moves the position past what it read, which is what advances this loop. A tab
        // between A and B is dropped, giving "AB".
        const char32_t codePoint = engine::Utf8::Next(typed, at);
        if (!IsControl(codePoint)) {
            engine::Utf8::Append(clean, codePoint);
        }
    }
    return clean;
}

bool PlayerInputNameUICtrl::IsTooLong(std::string_view name) const {
    // The negative limit is tested first because the cast would turn it into a huge number that no
    // name exceeds. With the limit at 16, 16 code points fit and 17 do not.
    return nameMaxLenth < 0 || engine::Utf8::Length(name) > static_cast<std::size_t>(nameMaxLenth);
}

bool PlayerInputNameUICtrl::IsAcceptable(std::string_view name) const {
    return !name.empty() && !IsTooLong(name);
}

void PlayerInputNameUICtrl::Start() {
    const engine::Object& root = Owner();
    _content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    _inputContent = LobbyParts::Require<engine::InputField>(root, "Content/InputContent");
    _tipText = LobbyParts::Require<engine::Text>(root, "Content/TipText");
    _sureButton = LobbyParts::Bind(root, "Content/Ok",
                                   engine::Callback<>::Bind(this, &PlayerInputNameUICtrl::OnClickSure));
    LobbyParts::Bind(root, "Content/Close",
                     engine::Callback<>::Bind(this, &PlayerInputNameUICtrl::OnClickClose));
    if (engine::InputField* input = _inputContent.Get()) {
        input->onValueChanged.Subscribe(
            engine::Callback<std::string>::Bind(this, &PlayerInputNameUICtrl::OnValueChanged));
        input->onEndEdit.Subscribe(
            engine::Callback<std::string>::Bind(this, &PlayerInputNameUICtrl::OnEndEdit));
        // The field may already hold text, so the flag is read from it before Ok is set for the
        // first time.
        nameEmpty = CleanName(input->GetText()).empty();
    }
    UpdateOk();
    JianBianInterCtrl::JianBianByScale(_content.Get(), Vector3{0, 0, 0}, Vector3{1, 1, 1}, scaleSeconds, {});
}

void PlayerInputNameUICtrl::OnValueChanged(std::string content) {
    // The tip is left alone here: once shown, it keeps Ok off during further typing, until editing
    // ends with a name that fits.
    nameEmpty = CleanName(content).empty();
    UpdateOk();
}

void PlayerInputNameUICtrl::OnEndEdit(std::string content) {
    const std::string name = CleanName(content);
    // Set before ShowTooLong, which refreshes Ok from both flags.
    nameEmpty = name.empty();
    ShowTooLong(IsTooLong(name));
}

void PlayerInputNameUICtrl::ShowTooLong(bool tooLong) {
    tooLongShown = tooLong;
    if (engine::Text* tip = _tipText.Get()) {
        tip->SetText(tooLong ? std::string(tooLongTip) : std::string());
        tip->Owner().SetActive(tooLong);
    }
    UpdateOk();
}

void PlayerInputNameUICtrl::UpdateOk() {
    if (engine::Button* sure = _sureButton.Get()) {
        sure->interactable = !nameEmpty && !tooLongShown;
    }
}

void PlayerInputNameUICtrl::OnClickSure() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    engine::InputField* input = _inputContent.Get();
    if (closing || input == nullptr) {
        return;
    }
    // The field is read and checked again because Ok can still be on for a long name: 17
    // characters raise no tip until editing ends.
    std::string name = CleanName(input->GetText());
    if (!IsAcceptable(name)) {
        // Said on screen, not refused in silence.
        nameEmpty = name.empty();
        ShowTooLong(IsTooLong(name));
        return;
    }
    // Taking the callback out of the member first limits the report to one. It runs before the
    // close begins.
    std::exchange(_onChangeName, {}).Invoke(std::move(name));
    CloseUI();
}

void PlayerInputNameUICtrl::OnClickClose() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    CloseUI();
}

void PlayerInputNameUICtrl::CloseUI() {
    if (closing) {
        return;
    }
    // Set before the animation starts, so a second press of either button neither restarts the
    // shrink nor schedules another close.
    closing = true;
    JianBianInterCtrl::JianBianByScale(_content.Get(), Vector3{1, 1, 1}, Vector3{0, 0, 0}, scaleSeconds, {});
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PlayerInputNameUICtrl::CloseSelf),
                                      scaleSeconds);
}

void PlayerInputNameUICtrl::CloseSelf() {
    UIManager::instance().Close(UIType::VideoPukerInputNameUI);
}
