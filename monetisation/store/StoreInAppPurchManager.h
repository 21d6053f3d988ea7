#pragma once

#include "app/util/SingleObject.h"
#include "engine/callback/Callback.h"

#include <map>
#include <optional>
#include <string>

// The store's purchase front: keeps the buyer's callback per goods id and hands it the result
// when the store delivers. Until the desktop store stands the store counts as not set up, so a
// purchase is logged and ignored.
class StoreInAppPurchManager final : public SingleObject<StoreInAppPurchManager> {
public:
    using PurchCallback = engine::Callback<bool, std::string>;

    // Set once a store answers purchases (tests set it to deliver through RePurchase).
    bool storeReady = false;

    // Starts the purchase of goods `id`; false (nothing kept) for id -1 or without a store.
    bool Purch(int id, PurchCallback callback);
    // A purchase delivered: adverts are removed and the buyer is told once.
    void RePurchase(int id);
    bool IsPending(int id) const { return callbacks.contains(id); }

private:
    std::map<int, PurchCallback> callbacks;
};
