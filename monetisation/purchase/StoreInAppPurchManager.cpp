#include "monetisation/purchase/StoreInAppPurchManager.h"

#include <spdlog/spdlog.h>

void StoreInAppPurchManager::Init() {
    ++initRequests;
    if (isInit) {
        TryQueryPurchasesInApp();
        return;
    }
    isInit = true;
    spdlog::info("Purchases: no store is connected on this system");
}

void StoreInAppPurchManager::TryQueryPurchasesInApp() const {
    spdlog::debug("Purchases: no store to ask for owned purchases");
}
