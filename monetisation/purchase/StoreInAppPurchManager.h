#pragma once

#include "app/util/SingleObject.h"

// The front of in-app purchases. The desktop has no store behind it yet: the first Init sets
// the channel up, later ones ask it for the owned purchases again, and both find nothing.
class StoreInAppPurchManager final : public SingleObject<StoreInAppPurchManager> {
public:
    void Init();

    bool IsInit() const { return isInit; }
    // How often Init was asked for in this run; the lobby asks on every entry.
    int InitRequests() const { return initRequests; }

private:
    void TryQueryPurchasesInApp() const;

    bool isInit = false;
    int initRequests = 0;
};
