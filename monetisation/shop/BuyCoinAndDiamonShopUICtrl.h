#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "monetisation/shop/ShopType.h"

// The coin and gem shop popup. Openers pass the page and a callback that receives the amount
// granted after a completed purchase (the goods are already credited by then); a failed or
// cancelled purchase, or closing the shop, never calls it.
class BuyCoinAndDiamonShopUICtrl final : public engine::Component {
public:
    using BuyCallback = engine::Callback<int>;

    static void OpenShopPanel(ShopType shopType, BuyCallback onBuyCallback);

    ShopType Page() const { return page; }
    // Calls the page's purchase callback with the amount granted (above 0).
    void PurchaseCompleted(int amount) const;

    BuyCallback onBuyCoinSucess;
    BuyCallback onBuyDiamonSucess;

private:
    ShopType page = ShopType::Coins;
};
