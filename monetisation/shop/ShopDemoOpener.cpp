/*
 * Opens the shop on the configured page when the owner's button is clicked, passing an empty
 * callback because nothing here needs the amount granted.
 */
#include "monetisation/shop/ShopDemoOpener.h"

#include "engine/ui/Button.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

void ShopDemoOpener::DescribeFields(engine::FieldList<ShopDemoOpener>& fields) {
    fields.Field("page", &ShopDemoOpener::page);
}

void ShopDemoOpener::Awake() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, &ShopDemoOpener::OnClick));
    } else {
        spdlog::error("The shop opener {} has no button", Owner().Path());
    }
}

void ShopDemoOpener::Start() {
    // The purchase front is initialised here rather than in OnClick, so opening the shop
    // repeatedly does not repeat it.
    StoreInAppPurchManager::instance().Init();
}

void ShopDemoOpener::OnClick() {
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(page, {});
}
