/*
 * Runs a star-rating prompt from its growth on screen to its delayed removal. Awake finds the
 * parts and connects the buttons. A star press only repaints the row and remembers the count;
 * nothing is stored until Submit, No or Later is pressed. Those three handlers write the player's
 * choice first and then share CloseUI, which shrinks the content and schedules the real close.
 */
#include "lobby/progression/RateGameUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppLinks.h"
#include "app/util/SchudleManger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyParts.h"
#include "lobby/progression/RateChoice.h"

void RateGameUICtrl::Awake() {
    m_StartList = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/StartList"));
    engine::Object* content = engine::RequireChild(Owner(), "Content");
    m_Content = engine::Ref<engine::Object>(content);
    LobbyParts::Bind(Owner(), "Content/Submit",
                     engine::Callback<>::Bind(this, &RateGameUICtrl::OnClickSubmit));
    LobbyParts::Bind(Owner(), "Content/No", engine::Callback<>::Bind(this, &RateGameUICtrl::OnClikNo));
    LobbyParts::Bind(Owner(), "Content/Later", engine::Callback<>::Bind(this, &RateGameUICtrl::OnClickLater));
    if (content != nullptr) {
        // The scale must drop to zero before the tween starts, or the content would not grow from
        // nothing.
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0f, scaleSeconds);
    }
    BindStars();
}

void RateGameUICtrl::BindStars() {
    engine::Object* list = m_StartList.Get();
    if (list == nullptr) {
        return;
    }
    for (std::size_t slot = 0; slot < list->ChildCount(); ++slot) {
        engine::Object& star = *list->Child(slot);
        // Each closure keeps its own copy of the index, so a star reports its own place in the
        // list however many follow it.
        const int index = static_cast<int>(slot);
        if (auto* image = star.GetComponent<engine::Image>()) {
            image->color = m_TouMing;
        }
        if (auto* button = star.GetComponent<engine::Button>()) {
            button->onClick.Subscribe(
                engine::Callback<>::Closure(this, [this, index] { OnClickStart(index); }));
        }
    }
}

// Fills the row up to the pressed star: a press on the third gives index 2, so stars 0 to 2 turn
// white, the others get m_TouMing and the count becomes 3. A later press on a lower star takes the
// surplus away again.
void RateGameUICtrl::OnClickStart(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (engine::Object* list = m_StartList.Get()) {
        for (std::size_t star = 0; star < list->ChildCount(); ++star) {
            if (auto* image = list->Child(star)->GetComponent<engine::Image>()) {
                image->color = static_cast<int>(star) <= index ? engine::Color::White() : m_TouMing;
            }
        }
    }
    m_CurrentStartCount = index + 1;
}

// Four stars open the store page and three do not. Either way the answer is stored as rated, even
// with a count of 0 because no star was pressed.
void RateGameUICtrl::OnClickSubmit() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (m_CurrentStartCount > storeStars) {
        AppLinks::OpenURL(*PlayerGlobalData::appMarketUrl);
    }
    PlayerGlobalData::gameRateState(RateChoice::rated);
    CloseUI();
}

void RateGameUICtrl::OnClikNo() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    PlayerGlobalData::gameRateState(RateChoice::refused);
    CloseUI();
}

void RateGameUICtrl::OnClickLater() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    PlayerGlobalData::gameRateState(RateChoice::later);
    // Only this answer also records the player's level at the time of the delay.
    PlayerGlobalData::gameRateLastLevel(PlayerGlobalData::PlayerCurrentLevel());
    CloseUI();
}

// The close delay equals the tween's half second, so the shrink has time to play before the screen
// goes.
void RateGameUICtrl::CloseUI() {
    if (engine::Object* content = m_Content.Get()) {
        engine::Tween::Scale(content, 0.0f, scaleSeconds).SetEase(engine::EaseType::OutExpo);
    }
    // Keyed by this handler: close requests while one is pending are ignored.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &RateGameUICtrl::CloseSelf), closeDelay);
}

void RateGameUICtrl::CloseSelf() {
    UIManager::instance().Close(UIType::GameRateUI, true, false);
}
