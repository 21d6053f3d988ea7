/*
 * Shows a question or a notice and passes one answer back. Both public openers go through Open,
 * whose callback runs Configure on the box that UIManager hands it. Awake finds the parts and
 * binds the buttons, and Start shows the buttons that fit the type. A click goes through Answer to
 * CloseUI, and after the shrink FinishClose removes the screen. A box can be opened again while it
 * shows or shrinks, which opening, closing and shown keep track of.
 */
#include "app/screens/MessageBoxCtrl.h"

#include "app/effects/JianBianInterCtrl.h"
#include "app/screens/UIManager.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace {

// Null without a parent: its absence has been reported already.
template <class T> T* FindUnder(const engine::Object* parent, const char* name, const char* kind) {
    return parent != nullptr ? engine::RequireComponent<T>(*parent, name, kind) : nullptr;
}

// A template may lack a button; its reference is then empty and skipped here.
void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.Get()) {
        live->Owner().SetActive(shown);
    }
}

} // namespace

void MessageBoxCtrl::OpenMessageBox(const GameAsset& boxType, std::string_view title,
                                    std::string_view content, AnswerCallback callback, bool reSetContent) {
    // Copied into strings because the closure in Open keeps the texts, and a view would not keep
    // its characters alive.
    Open(boxType, std::string(title), std::string(content), std::move(callback), reSetContent, messageBox);
}

void MessageBoxCtrl::OpenQueryBox(const GameAsset& boxType, std::string_view title, std::string_view content,
                                  AnswerCallback callback, bool reSetContent) {
    Open(boxType, std::string(title), std::string(content), std::move(callback), reSetContent, queryBox);
}

void MessageBoxCtrl::Open(const GameAsset& boxType, std::string title, std::string content,
                          AnswerCallback callback, bool reSetContent, int type) {
    UIManager::instance().OpenUI(
        boxType, UIManager::OpenCallback::Closure(
                     nullptr, [boxType, title = std::move(title), content = std::move(content),
                               callback = std::move(callback), reSetContent, type](engine::Object* screen) {
                         auto* box = screen->GetComponent<MessageBoxCtrl>();
                         if (box == nullptr) {
                             spdlog::error("The screen {} has no message box on it", boxType.prefabName);
                             return;
                         }
                         box->Configure(boxType, type, callback);
                         if (reSetContent) {
                             box->SetContent(title, content);
                         }
                     }));
}

void MessageBoxCtrl::Awake() {
    engine::Object* content = engine::RequireChild(Owner(), "Content");
    // A missing Content leaves this reference empty; the lookups below then give null, and later
    // uses test for it.
    _objContent = engine::Ref<engine::Object>(content);
    _content = engine::Ref<engine::Text>(FindUnder<engine::Text>(content, "Content", "text"));
    _title = engine::Ref<engine::Text>(FindUnder<engine::Text>(content, "Tile", "text"));
    _yesButton = BindButton("Yes", &MessageBoxCtrl::OnClickYes);
    _noButton = BindButton("No", &MessageBoxCtrl::OnClickNo);
    _okButton = BindButton("Ok", &MessageBoxCtrl::OnClickOk);
    ScaleIn();
}

engine::Ref<engine::Button> MessageBoxCtrl::BindButton(const char* name, void (MessageBoxCtrl::*handler)()) {
    auto* button = FindUnder<engine::Button>(_objContent.Get(), name, "button");
    if (button != nullptr) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, handler));
    }
    return engine::Ref<engine::Button>(button);
}

void MessageBoxCtrl::Start() {
    // Configure leaves the buttons alone until this is set; after that it refreshes them itself
    // when the box is opened again.
    shown = true;
    ShowUIByType();
}

void MessageBoxCtrl::Configure(const GameAsset& boxType, int type, AnswerCallback callback) {
    _callback = std::move(callback);
    _type = type;
    _boxType = boxType;
    // Puts a close that is already scheduled out of date, since its ticket holds the old count.
    ++opening;
    // Opened again while it was closing: it grows back, and the pending close lapses.
    if (std::exchange(closing, false)) {
        ScaleIn();
    }
    if (shown) {
        ShowUIByType();
    }
}

void MessageBoxCtrl::SetContent(std::string_view title, std::string_view content) {
    if (engine::Text* body = _content.Get()) {
        body->SetText(std::string(content));
    }
    if (engine::Text* heading = _title.Get()) {
        heading->SetText(std::string(title));
    }
}

void MessageBoxCtrl::ShowUIByType() {
    SetButtonShown(_yesButton, _type == queryBox);
    SetButtonShown(_noButton, _type == queryBox);
    SetButtonShown(_okButton, _type == messageBox);
}

void MessageBoxCtrl::OnClickYes() {
    Answer(true);
}

void MessageBoxCtrl::OnClickNo() {
    Answer(false);
}

void MessageBoxCtrl::OnClickOk() {
    Answer(true);
}

void MessageBoxCtrl::Answer(bool answer) {
    // The buttons stay live while the box shrinks; the opener hears the first answer only.
    if (closing) {
        return;
    }
    // Taken out before the close and the call, so a callback set by a reopening is not wiped
    // afterwards and this answer is not given twice.
    const AnswerCallback callback = std::exchange(_callback, {});
    // Closing comes first, so an opener that opens this box again from its callback keeps it open.
    CloseUI();
    callback.Invoke(answer);
}

void MessageBoxCtrl::CloseUI() {
    // The exchange returns the old value, so a second call stops before it schedules another
    // close. A direct call closes without an answer: the opener's callback is not invoked.
    if (std::exchange(closing, true)) {
        return;
    }
    if (engine::Object* content = _objContent.Get()) {
        engine::Tween::Kill(content);
        engine::Tween::Scale(content, 0.0f, scaleSeconds);
    }
    const std::uint64_t ticket = opening;
    // Owned by this box: the call is dropped once the box is gone.
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [this, ticket] { FinishClose(ticket); }), scaleSeconds);
}

void MessageBoxCtrl::ScaleIn() {
    if (engine::Object* content = _objContent.Get()) {
        // Ends a shrink that is still running, which would otherwise work on the same scale as the
        // growth.
        engine::Tween::Kill(content);
        JianBianInterCtrl::JianBianByScale(content, {0, 0, 1}, {1, 1, 1}, scaleSeconds, {});
    }
}

void MessageBoxCtrl::FinishClose(std::uint64_t ticket) {
    // Closed at count 1, reopened at 2 and closed again within 0.3 s: the first call finds closing
    // true, but 1 is not 2 and it does nothing, so the second shrink runs its full time.
    if (!closing || ticket != opening) {
        return;
    }
    if (_boxType) {
        // The screen is destroyed, not hidden, so a later opening builds a new box from the
        // template.
        UIManager::instance().Close(*_boxType, true, false);
    } else {
        // A box placed without an opener has no entry to close, and would otherwise stay, shrunk.
        GetScene().Destroy(&Owner());
    }
}
