/*
 * Turns a button press into one of four shop or advert requests, chosen by the action field. Awake
 * connects the press, Start makes sure the store is initialised, and OnClick passes the request on
 * without keeping any state of its own.
 */
#include "monetisation/MonetisationDemoButton.h"

#include "app/data/PlayerGlobalData.h"
#include "engine/ui/Button.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

namespace {

// A rewarded video pays what the watch button pays.
constexpr std::int64_t videoReward = 100;

// A plain function with no tie to the button, so the reward can still be paid if the button is
// gone when the video ends.
void PayVideo(bool earned) {
    if (earned) {
        PlayerGlobalData::AddPlayerDollarCount(videoReward);
    }
}

} // namespace

void MonetisationDemoButton::DescribeFields(engine::FieldList<MonetisationDemoButton>& fields) {
    fields.Field("action", &MonetisationDemoButton::action);
}

void MonetisationDemoButton::Awake() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, &MonetisationDemoButton::OnClick));
    } else {
        // Without a button the component stays in the scene but no press reaches it.
        spdlog::error("The demo button {} has no button", Owner().Path());
    }
}

void MonetisationDemoButton::Start() {
    // Several of these buttons can share a scene; the check keeps a store that is already
    // initialised from being set up again.
    if (!StoreInAppPurchManager::instance().IsInit()) {
        StoreInAppPurchManager::instance().Init();
    }
}

void MonetisationDemoButton::OnClick() {
    switch (action) {
    case Action::CoinShop:
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins, {});
        break;
    case Action::GemShop:
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Gems, {});
        break;
    case Action::Interstitial:
        // Empty callbacks, as nothing here has to pause before the advert or resume after it.
        AdsSuperManager::instance().ShowInterAd({}, {});
        break;
    case Action::RewardedVideo:
        AdsSuperManager::instance().PlayVideoAD(engine::Callback<bool>::Stateless(nullptr, &PayVideo));
        break;
    }
}
