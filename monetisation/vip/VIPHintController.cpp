/*
 * Plays the prompt as a chain in which one step starts the next. ShowVipHint opens the screen and
 * hands over the opener's callback; StartHint blanks the lines, then WriteAll types the first and
 * WriteLast the second, and the buttons appear when the second is done. BuyVip leaves the prompt
 * open and waits for OnPurchased, which on success runs the opener's callback and ends in CloseUI,
 * as does the wait button. The closing flag keeps a late result or a second click from starting
 * the end again.
 */
#include "monetisation/vip/VIPHintController.h"

#include "app/effects/AnimationExtent.h"
#include "app/effects/TextPrint.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/AnimButton.h"
#include "engine/clip/Animation.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Text.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"

namespace {

void Show(const engine::Ref<AnimButton>& button, bool shown) {
    if (AnimButton* live = button.Get()) {
        live->Owner().SetActive(shown);
    }
}

// Empties the line as it reads it, so a second call on the same line would find nothing; a line
// that is gone gives an empty string.
std::string TakeText(const engine::Ref<engine::Text>& line) {
    engine::Text* text = line.Get();
    if (text == nullptr) {
        return {};
    }
    std::string authored = text->text;
    text->SetText({});
    return authored;
}

} // namespace

void VIPHintController::ShowVipHint(engine::Callback<> onBuySussess) {
    UIManager::instance().OpenUI(
        &UIType::VIPHint, "VIPHintController",
        UIManager::OpenCallback::Closure(nullptr, [onBuySussess](engine::Object* screen) {
            if (auto* hint = screen->GetComponent<VIPHintController>()) {
                hint->_onBuySussess = onBuySussess;
                hint->StartHint();
            }
        }));
}

void VIPHintController::FindParts() {
    if (partsFound) {
        return;
    }
    partsFound = true;
    content1 =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(Owner(), "TexBox/content1", "text"));
    content2 =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(Owner(), "TexBox/content2", "text"));
    close = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "close_Btn"));
    _TapBuy =
        engine::Ref<AnimButton>(engine::RequireComponent<AnimButton>(Owner(), "TexBox/TapBuy", "AnimButton"));
    _Wait =
        engine::Ref<AnimButton>(engine::RequireComponent<AnimButton>(Owner(), "TexBox/Wait", "AnimButton"));
    // Bound once, however often the prompt is started.
    if (AnimButton* buy = _TapBuy.Get()) {
        buy->onClick().Subscribe(engine::Callback<>::Bind(this, &VIPHintController::BuyVip));
    }
    if (AnimButton* wait = _Wait.Get()) {
        wait->onClick().Subscribe(engine::Callback<>::Bind(this, &VIPHintController::CloseUI));
    }
    // The wording is held only by the template's text parts, so it is kept here before they are
    // reused for typing. Without the partsFound guard a second start would read blank lines.
    tile01 = TakeText(content1);
    tile02 = TakeText(content2);
}

void VIPHintController::StartHint() {
    FindParts();
    if (engine::Object* closeButton = close.Get()) {
        closeButton->SetActive(false);
    }
    AnimationExtent::ReserverPlay(Owner().GetComponent<engine::Animation>());
    // On a first start TakeText has already emptied both lines; on a later one this removes what
    // the last run typed.
    for (const auto* line : {&content1, &content2}) {
        if (engine::Text* text = line->Get()) {
            text->SetText({});
        }
    }
    // The waits and typing times add up to 0.5 + 1.4 + 0.3 + 1.4 = 3.6 from here until the buttons
    // appear.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VIPHintController::WriteAll), waitTime);
    ShowButtons(false);
}

void VIPHintController::WriteAll() {
    PlayWriteSound();
    TextPrint::TextLerp(content1 ? &content1->Owner() : nullptr, tile01, useTime,
                        engine::Callback<>::Closure(this, [this] {
                            SchudleManger::instance().Schudle(
                                engine::Callback<>::Bind(this, &VIPHintController::WriteLast), lineGap);
                        }));
}

void VIPHintController::WriteLast() {
    PlayWriteSound();
    TextPrint::TextLerp(content2 ? &content2->Owner() : nullptr, tile02, useTime,
                        engine::Callback<>::Closure(this, [this] { ShowButtons(true); }));
}

void VIPHintController::PlayWriteSound() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::typeWriter);
}

void VIPHintController::ShowButtons(bool shown) {
    Show(_TapBuy, shown);
    Show(_Wait, shown);
}

void VIPHintController::BuyVip() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    StoreInAppPurchManager::instance().Purch(IAPGoods::becomeVIP, StoreInAppPurchManager::PurchCallback::Bind(
                                                                      this, &VIPHintController::OnPurchased));
}

void VIPHintController::OnPurchased(bool success, std::string /*amount*/) {
    // A success arriving while the prompt closes has been answered already.
    if (!success || closing) {
        // A failed purchase leaves the prompt open, so the player can try again or dismiss it.
        return;
    }
    _onBuySussess.Invoke();
    CloseUI();
}

void VIPHintController::CloseUI() {
    if (closing) {
        return;
    }
    // Set before the delayed close is scheduled, so a second call during the delay cannot schedule
    // another.
    closing = true;
    AnimationExtent::OrderPlay(Owner().GetComponent<engine::Animation>());
    // The close is timed by closeDelay and not by the animation's end, so a longer clip needs a
    // longer delay.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VIPHintController::CloseSelf),
                                      closeDelay);
}

void VIPHintController::CloseSelf() {
    UIManager::instance().Close(UIType::VIPHint, true, false);
}
