#pragma once

#include "engine/core/Ref.h"
#include "monetisation/NativeMessage.h"
#include "monetisation/purchase/IPurchManager.h"

class SandboxStore;

#include <string>
#include <string_view>
#include <vector>

// The store channel over the native billing class (on the desktop, the sandbox store). Replies
// come through the native bridge under the tag "googleIap": code 1 and the product id for a
// completed or owned purchase, code 0 for a failed or cancelled one, code 2 once a query's
// owned purchases are all reported.
class GoogleInAppPurchManager final : public IPurchManager {
public:
    static constexpr std::string_view replyTag = "googleIap";
    static constexpr int codeFailure = 0;
    static constexpr int codeSuccess = 1;
    static constexpr int codeQueryDone = 2;

    // `owner` owns the reply handler registered with the bridge.
    explicit GoogleInAppPurchManager(const engine::Entity* owner) : owner(owner) {}

    void Init(PurchCallback callback) override;
    void Purch(int id) override;
    void TryQueryPurchasesInApp() override;
    void onDestroy() override;

    void OnPurchaseCallBack(const NativeMessage& message) const;

    // The 18 product ids in id order: the listing's prefix and each goods' suffix.
    static std::vector<std::string> myGoods();
    // Empty outside 1 to 18.
    static std::string GameGoodsIdToGoogleId(int id);
    // The 1-based position in the table; -1 when absent.
    static int SkuToGameGoodId(std::string_view sku);
    static bool ValidSku(std::string_view sku);

private:
    SandboxStore* Store() const;

    const engine::Entity* owner;
    PurchCallback purchCallback;
    // The billing class, reached by Init; none before, or once it is gone.
    engine::Ref<SandboxStore> billing;
};
