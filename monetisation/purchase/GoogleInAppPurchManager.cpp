/*
 * Translates between goods ids and store product ids and carries purchases to the billing class
 * and back. Init registers the reply handler, then connects the billing with the full product
 * list; purchases and queries go out through the reference it keeps. Replies arrive in
 * OnPurchaseCallBack, which turns them into a PurchaseReply for the callback given to Init.
 */
#include "monetisation/purchase/GoogleInAppPurchManager.h"

#include "app/startup/AppSettings.h"
#include "engine/json/Json.h"
#include "monetisation/SDKManager.h"
#include "monetisation/purchase/IAPGoods.h"
#include "platform/SandboxStore.h"

#include <spdlog/spdlog.h>

std::vector<std::string> GoogleInAppPurchManager::myGoods() {
    const std::string& prefix = AppSettings::Current().storeProductPrefix;
    std::vector<std::string> ids;
    ids.reserve(IAPGoods::suffixes.size());
    for (const std::string_view suffix : IAPGoods::suffixes) {
        ids.push_back(prefix + std::string(suffix));
    }
    return ids;
}

std::string GoogleInAppPurchManager::GameGoodsIdToGoogleId(int id) {
    if (!IAPGoods::IsGoods(id)) {
        return {};
    }
    return AppSettings::Current().storeProductPrefix +
           std::string(IAPGoods::suffixes[static_cast<std::size_t>(id - 1)]);
}

// Index i in the list is goods i + 1, so the prefix followed by "vip", at index 17, gives 18. The
// whole id must match, prefix included.
int GoogleInAppPurchManager::SkuToGameGoodId(std::string_view sku) {
    const std::vector<std::string> ids = myGoods();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == sku) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

bool GoogleInAppPurchManager::ValidSku(std::string_view sku) {
    return !sku.empty() && sku != "sku" && SkuToGameGoodId(sku) != -1;
}

void GoogleInAppPurchManager::Init(PurchCallback callback) {
    // The callback and the handler are in place before the billing is connected, so a reply set
    // off by connecting already has a receiver.
    purchCallback = std::move(callback);
    // A closure owned by the front: the bridge drops the call once the front is gone.
    SDKManager::instance().AddEvent(
        replyTag, SDKManager::ReplyHandler::Closure(
                      owner, [this](const NativeMessage& message) { OnPurchaseCallBack(message); }));
    engine::Json::Value list = engine::Json::Value::array();
    for (const std::string& id : myGoods()) {
        list.push_back(id);
    }
    billing = engine::Ref<SandboxStore>(&SandboxStore::instance());
    billing->InitGoogleIAP(AppSettings::Current().storePublicKey, engine::Json::Write(list));
}

void GoogleInAppPurchManager::Purch(int id) {
    const std::string productId = GameGoodsIdToGoogleId(id);
    spdlog::info("skuId: {}  id: {}", productId, id);
    if (productId.empty()) {
        return;
    }
    if (SandboxStore* store = Store()) {
        store->Pay(productId);
    }
}

void GoogleInAppPurchManager::TryQueryPurchasesInApp() {
    if (SandboxStore* store = Store()) {
        store->TryQueryPurchasesInApp();
    }
}

void GoogleInAppPurchManager::onDestroy() {
    // Read directly instead of through Store(), so closing a channel that was never connected logs
    // no warning.
    if (SandboxStore* store = billing.Get()) {
        store->destory();
    }
}

SandboxStore* GoogleInAppPurchManager::Store() const {
    SandboxStore* store = billing.Get();
    if (store == nullptr) {
        spdlog::warn("The store's billing is not reached");
    }
    return store;
}

void GoogleInAppPurchManager::OnPurchaseCallBack(const NativeMessage& message) const {
    // Handled before the product check: this reply concerns no single goods, so its data need not
    // name a product and the front gets goods id -1.
    if (message.code == codeQueryDone) {
        purchCallback.Invoke(PurchaseReply{PurchaseReply::Kind::QueryDone, false, -1, {}});
        return;
    }
    // A failure needs a known product too, because the front finds the waiting purchase and its
    // callback by goods id.
    if ((message.code != codeSuccess && message.code != codeFailure) || !ValidSku(message.data)) {
        spdlog::warn("Store reply with code {} for a product outside the table; dropped", message.code);
        return;
    }
    purchCallback.Invoke(PurchaseReply{PurchaseReply::Kind::Purchase, message.code == codeSuccess,
                                       SkuToGameGoodId(message.data), message.orderId});
}
