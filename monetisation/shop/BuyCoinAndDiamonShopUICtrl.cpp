#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType shopType, BuyCallback onBuyCallback) {
    UIManager::instance().OpenUI(
        &UIType::ShopPanel, "BuyCoinAndDiamonShopUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [shopType, onBuyCallback](engine::Object* screen) {
            auto* shop = screen->GetOrAddComponent<BuyCoinAndDiamonShopUICtrl>();
            (shopType == ShopType::Coins ? shop->onBuyCoinSucess : shop->onBuyDiamonSucess) = onBuyCallback;
            shop->page = shopType;
        }));
}

void BuyCoinAndDiamonShopUICtrl::PurchaseCompleted(int amount) const {
    if (amount > 0) {
        engine::SafeInvoke(page == ShopType::Coins ? onBuyCoinSucess : onBuyDiamonSucess, amount);
    }
}
