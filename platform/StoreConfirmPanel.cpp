/*
 * Shows the product and price of a payment and passes the player's click to SandboxStore as a yes
 * or no, closing nothing itself. Awake looks up the texts and binds the buttons, so Show has
 * nothing to fill until it has run.
 */
#include "platform/StoreConfirmPanel.h"

#include "engine/ui/Text.h"
#include "platform/SandboxStore.h"
#include "platform/StandInButtons.h"

#include <string>

void StoreConfirmPanel::Awake() {
    product = StandInButtons::TextAt(Owner(), "Content/Product");
    priceText = StandInButtons::TextAt(Owner(), "Content/Price");
    StandInButtons::Bind(Owner(), "Content/Confirm",
                         engine::Callback<>::Bind(this, &StoreConfirmPanel::OnConfirm));
    StandInButtons::Bind(Owner(), "Content/Cancel",
                         engine::Callback<>::Bind(this, &StoreConfirmPanel::OnCancel));
}

void StoreConfirmPanel::Show(std::string_view productId, std::string_view price) {
    if (engine::Text* text = product.Get()) {
        text->SetText(std::string(productId));
    }
    if (engine::Text* text = priceText.Get()) {
        // An empty price gets words of its own instead of a blank line.
        text->SetText(price.empty() ? std::string("Price not listed") : std::string(price));
    }
}

void StoreConfirmPanel::OnConfirm() {
    SandboxStore::instance().AnswerPayment(true);
}

void StoreConfirmPanel::OnCancel() {
    SandboxStore::instance().AnswerPayment(false);
}
