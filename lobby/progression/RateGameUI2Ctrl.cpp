/*
 * Asks for a rating, stores the answer and pays coins when the player returns to the app. No
 * stores a refusal and closes. Yes stores the answer and opens the market page but leaves the
 * popup standing; the next focus event that reports a gain then pays and closes. The stored answer
 * is thus the link between the button and the focus handler.
 */
#include "lobby/progression/RateGameUI2Ctrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppLinks.h"
#include "app/util/SchudleManger.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "lobby/LobbyParts.h"
#include "lobby/progression/RateChoice.h"
#include "lobby/progression/ShowRewardCoinUICtrl.h"

void RateGameUI2Ctrl::Start() {
    engine::Object* content = engine::RequireChild(Owner(), "Content");
    m_Content = engine::Ref<engine::Object>(content);
    if (content != nullptr) {
        LobbyParts::Bind(*content, "No", engine::Callback<>::Bind(this, &RateGameUI2Ctrl::OnClikNo));
        LobbyParts::Bind(*content, "Yes", engine::Callback<>::Bind(this, &RateGameUI2Ctrl::OnClikYes));
        // Starts from nothing so that the tween has a size to grow from.
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, scaleSeconds).SetEase(engine::EaseType::OutExpo);
    }
    if (engine::InputSystem* input = engine::Input::System()) {
        input->FocusChanged().Subscribe(
            engine::Callback<bool>::Bind(this, &RateGameUI2Ctrl::OnApplicationFocus));
    }
}

void RateGameUI2Ctrl::OnClikNo() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    PlayerGlobalData::gameRateState(RateChoice::refused);
    CloseUI();
}

void RateGameUI2Ctrl::OnClikYes() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Stored before the link opens, because the focus handler looks for this answer when the app
    // comes back.
    PlayerGlobalData::gameRateState(RateChoice::rated);
    AppLinks::OpenURL(*PlayerGlobalData::appMarketUrl);
}

void RateGameUI2Ctrl::OnApplicationFocus(bool focus) {
    // Losing focus pays nothing, nor does a return without the rated answer. The popup lives on
    // for the closing delay, and rewardPaid stops a second return in that time from paying again.
    if (!focus || rewardPaid || PlayerGlobalData::gameRateState() != RateChoice::rated) {
        return;
    }
    rewardPaid = true;
    ShowRewardCoinUICtrl::ShowRewardCoin(m_RateGetCoin, {});
    CloseUI();
}

void RateGameUI2Ctrl::CloseUI() {
    // Keyed by this handler: close requests while one is pending are ignored.
    const auto close = engine::Callback<>::Bind(this, &RateGameUI2Ctrl::CloseSelf);
    // Only the shrink depends on the content; the close is scheduled without it too.
    if (engine::Object* content = m_Content.Get()) {
        engine::Tween::Scale(content, 0.0f, scaleSeconds).SetEase(engine::EaseType::OutExpo);
    }
    SchudleManger::instance().Schudle(close, closeDelay);
}

void RateGameUI2Ctrl::CloseSelf() {
    UIManager::instance().Close(UIType::GameRateUI2, true, false);
}
