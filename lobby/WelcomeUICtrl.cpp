/*
 * Asks for consent once and remembers the answer. Show calls back at once when the stored flag is
 * set, or else opens the screen and leaves the callback in its _onfinish. Awake finds the buttons
 * and starts the content's animation. Accept stores the flag and, half a second later,
 * FinishAccept calls back and closes the screen.
 */
#include "lobby/WelcomeUICtrl.h"

#include "app/data/PrefsKeys.h"
#include "app/effects/AnimationExtent.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConst.h"
#include "app/startup/AppLinks.h"
#include "app/util/SchudleManger.h"
#include "engine/clip/Animation.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/ui/Button.h"

namespace {

// Gives an empty reference when there is no content or no such button, so a missing part leaves
// that one action without a handler and the others still work.
engine::Ref<engine::Button> BindButton(engine::Object* content, const char* name, WelcomeUICtrl* owner,
                                       void (WelcomeUICtrl::*handler)()) {
    auto* button =
        content != nullptr ? engine::RequireComponent<engine::Button>(*content, name, "button") : nullptr;
    if (button != nullptr) {
        button->onClick.Subscribe(engine::Callback<>::Bind(owner, handler));
    }
    return engine::Ref<engine::Button>(button);
}

} // namespace

void WelcomeUICtrl::Show(engine::Callback<bool> callback) {
    if (PrefsKeys::isAcceptPrivateKey.Get()) {
        callback.Invoke(true);
        return;
    }
    // The closure holds its own copy of the callback, so it does not depend on Show still running
    // when the screen is ready.
    UIManager::instance().OpenUI(
        UIType::WelcomeUI, UIManager::OpenCallback::Closure(nullptr, [callback](engine::Object* screen) {
            if (auto* gate = screen->GetComponent<WelcomeUICtrl>()) {
                gate->_onfinish = callback;
            }
        }));
}

void WelcomeUICtrl::Awake() {
    engine::Object* content = engine::RequireChild(Owner(), "Content");
    _content = engine::Ref<engine::Object>(content);
    _acceptButton = BindButton(content, "Accept", this, &WelcomeUICtrl::OnClickAccept);
    _termsButton = BindButton(content, "Terms", this, &WelcomeUICtrl::OnClickTerms);
    _privacyPolicy = BindButton(content, "privacy", this, &WelcomeUICtrl::OnClickPrivacy);
    _closeUI = BindButton(content, "Close", this, &WelcomeUICtrl::OnCloseUI);
    AnimationExtent::OrderPlay(content != nullptr ? content->GetComponent<engine::Animation>() : nullptr);
}

void WelcomeUICtrl::OnClickAccept() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    AnimationExtent::ReserverPlay(_content ? _content->GetComponent<engine::Animation>() : nullptr);
    // Stored at the press rather than in FinishAccept, so a Show call during the half second
    // already finds the terms accepted.
    PrefsKeys::isAcceptPrivateKey.Set(true);
    // Keyed by this handler: a second press within the half second schedules nothing more.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &WelcomeUICtrl::FinishAccept), 0.5);
}

void WelcomeUICtrl::FinishAccept() {
    // The callback runs before the screen is closed, while this component and its _onfinish are
    // still there.
    _onfinish.Invoke(true);
    UIManager::instance().Close(UIType::WelcomeUI, true, false);
}

void WelcomeUICtrl::OnClickTerms() {
    AppLinks::OpenURL(AppConst::TermHttpUr());
}

void WelcomeUICtrl::OnClickPrivacy() {
    AppLinks::OpenURL(AppConst::policyHttpUrl());
}

void WelcomeUICtrl::OnCloseUI() {
    engine::Engine& engine = engine::Engine::Current();
    if (auto* os = engine.GetSystem<engine::OsServices>()) {
        os->Quit();
    } else {
        engine.RequestQuit();
    }
}
