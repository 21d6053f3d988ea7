/*
 * Keeps one callback per goods id from Purch until RePurchase spends it.
 */
#include "monetisation/store/StoreInAppPurchManager.h"

#include "app/data/PlayerGlobalData.h"

#include <spdlog/spdlog.h>

#include <utility>

bool StoreInAppPurchManager::Purch(int id, PurchCallback callback) {
    if (id == -1) {
        return false;
    }
    if (!storeReady) {
        spdlog::info("The store is not set up; the purchase of goods {} is ignored", id);
        return false;
    }
    // A second purchase of the same id before delivery replaces the first callback.
    callbacks[id] = std::move(callback);
    return true;
}

void StoreInAppPurchManager::RePurchase(int id) {
    PlayerGlobalData::playerBuyRemoveAd(true);
    const auto found = callbacks.find(id);
    if (found == callbacks.end()) {
        spdlog::warn("Goods {} were delivered without a purchase under way", id);
        return;
    }
    const PurchCallback callback = std::move(found->second);
    // Erased before the call, so the callback may buy the same goods again without losing its new
    // entry.
    callbacks.erase(found);
    callback.Invoke(true, "1");
}
