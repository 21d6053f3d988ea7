#pragma once

#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"
#include "monetisation/purchase/IPurchManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

// The purchase front every screen buys through. It grants coin and gem packs and VIP itself,
// hands bingo power-up packs to the bingo shop and leaves rockets and balls to their buyers;
// every completed purchase first removes interstitial adverts for good. A success grants only
// a purchase the player started and is still waiting for, or an owned order a store query
// reported, and each order only once; the buyer's callback (the latest kept for the goods) is
// answered once, with (true, amount) on success and (false, "0") on failure or cancellation.
class StoreInAppPurchManager final : public engine::SingleObject<StoreInAppPurchManager> {
public:
    using PurchCallback = engine::Callback<bool, std::string>;

    // Set where the game is set up, by the subsystems that show or grant what was bought.
    static inline std::function<void(int iapGoodsId)> grantBingoPack;
    static inline std::function<void(std::int64_t credits)> showCoinsGranted;
    static inline std::function<void(int gems)> showGemsGranted;
    // VIP granted here (a purchase, or restored by a store query): the screens that show it redraw.
    static inline std::function<void()> showVipGranted;

    // The grant table: credits (cents) for goods 1 to 5, gems for 6 to 10.
    static const std::map<int, std::int64_t> dictRewaed;

    // The first call connects the store channel; later calls ask it for owned purchases again.
    void Init();
    bool IsInit() const { return purchManager != nullptr; }
    int InitRequests() const { return initRequests; }

    // Starts the purchase of goods `id` (1 to 18), keeping the callback for it in place of an
    // earlier one. False, with nothing kept and the store not asked, for another id, before
    // Init, while the granted orders wait for a store query to make room, or for a rocket or
    // balls while a purchase of the same goods waits.
    bool Purch(int id, PurchCallback callbackUI);
    // Whether a purchase of goods `id` has been started and not yet answered.
    bool IsPending(int id) const { return awaiting.contains(id); }

    void OnPurchaseBack(const PurchaseReply& reply);
    // Grants goods `id` and returns the amount.
    int RePurchase(int iapGoodsId);
    void RePurchaseCoins(std::int64_t count);
    void RePurchaseGems(int count);

protected:
    void OnDestroy() override;

private:
    void OnPurchaseResult(bool result, int id, const std::string& orderId);
    // Ends one purchase of goods `id` the player started; false when none was waiting.
    bool EndAwaited(int id);
    // Rockets and balls are granted only by their buyer's callback, and only one callback is
    // kept per goods, so a second purchase of one of them must wait for the first.
    static bool OnlyTheBuyerGrants(int id);
    void Answer(int id, bool result, int amount);

    void StartQuery();
    void EndQuery();

    std::unique_ptr<IPurchManager> purchManager;
    std::map<int, PurchCallback> purchaseUIBack;
    // Per goods, the purchases started and not yet answered: each answer ends one, so every
    // confirmed order is granted when it is confirmed.
    std::map<int, int> awaiting;
    // Store queries whose owned purchases are still being reported.
    int openQueries = 0;
    int initRequests = 0;
    // While queries are open: the ids granted before the first of them began, and the orders
    // they have reported. A granted id that none of them reported is no longer owned.
    std::set<std::string, std::less<>> grantedBeforeQuery;
    std::set<std::string, std::less<>> reportedByQuery;
};
