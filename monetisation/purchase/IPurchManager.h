#pragma once

#include "engine/callback/Callback.h"
#include "monetisation/purchase/PurchaseReply.h"

// The channel to a store's billing.
class IPurchManager {
public:
    using PurchCallback = engine::Callback<const PurchaseReply&>;

    IPurchManager() = default;
    IPurchManager(const IPurchManager&) = delete;
    IPurchManager& operator=(const IPurchManager&) = delete;
    virtual ~IPurchManager() = default;

    // Connects to the store; the store then reports the purchases it holds as owned.
    virtual void Init(PurchCallback purchCallback) = 0;
    virtual void Purch(int id) = 0;
    virtual void TryQueryPurchasesInApp() = 0;
    virtual void onDestroy() = 0;
};
