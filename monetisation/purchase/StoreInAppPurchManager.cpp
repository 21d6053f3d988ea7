/*
 * Decides which store replies turn into goods. Purch counts a started purchase in awaiting and
 * keeps the buyer's callback; the reply reaches OnPurchaseResult, which checks the order id,
 * matches it to a waiting purchase or an open query, grants through RePurchase, records the order
 * and answers the buyer. Around this, StartQuery notes the orders granted so far and EndQuery
 * forgets those the store no longer reports. Init has to run before Purch is accepted.
 */
#include "monetisation/purchase/StoreInAppPurchManager.h"

#include "app/data/PlayerGlobalData.h"
#include "engine/log/LogExcerpt.h"
#include "monetisation/purchase/GoogleInAppPurchManager.h"
#include "monetisation/purchase/GrantedOrders.h"
#include "monetisation/purchase/IAPGoods.h"

#include <algorithm>
#include <iterator>
#include <spdlog/spdlog.h>
#include <utility>

const std::map<int, std::int64_t> StoreInAppPurchManager::dictRewaed{
    {IAPGoods::coins1, 1500000}, {IAPGoods::coins2, 350000}, {IAPGoods::coins3, 200000},
    {IAPGoods::coins4, 65000},   {IAPGoods::coins5, 15000},  {IAPGoods::gems1, 2500},
    {IAPGoods::gems2, 1100},     {IAPGoods::gems3, 300},     {IAPGoods::gems4, 120},
    {IAPGoods::gems5, 30},
};

void StoreInAppPurchManager::Init() {
    ++initRequests;
    // Opened before the store is asked, so owned orders reported during the calls below already
    // count as part of the query.
    StartQuery();
    if (purchManager != nullptr) {
        purchManager->TryQueryPurchasesInApp();
        return;
    }
    purchManager = std::make_unique<GoogleInAppPurchManager>(this);
    purchManager->Init(IPurchManager::PurchCallback::Bind(this, &StoreInAppPurchManager::OnPurchaseBack));
}

bool StoreInAppPurchManager::Purch(int id, PurchCallback callbackUI) {
    if (!IAPGoods::IsGoods(id)) {
        spdlog::warn("Purchase of goods {} refused: goods are 1 to 18", id);
        return false;
    }
    if (purchManager == nullptr) {
        spdlog::warn("Purchase of goods {} refused: the store is not set up yet", id);
        return false;
    }
    if (GrantedOrders::IsFull()) {
        spdlog::warn("Purchase of goods {} refused: too many granted orders wait for a store query", id);
        return false;
    }
    if (OnlyTheBuyerGrants(id) && IsPending(id)) {
        spdlog::warn("Purchase of goods {} refused: one waits for the store already", id);
        return false;
    }
    // The callback and the count are recorded before the store is asked, so a reply that arrives
    // within the call still finds its purchase.
    purchaseUIBack.insert_or_assign(id, std::move(callbackUI));
    ++awaiting[id];
    purchManager->Purch(id);
    return true;
}

bool StoreInAppPurchManager::OnlyTheBuyerGrants(int id) {
    return id == IAPGoods::specialRocket || id == IAPGoods::videoRocket || id == IAPGoods::videoThreeBall;
}

bool StoreInAppPurchManager::EndAwaited(int id) {
    const auto found = awaiting.find(id);
    if (found == awaiting.end()) {
        return false;
    }
    // The entry goes at zero because IsPending only tests whether one exists; a count of 0 left
    // behind would block further rocket and ball purchases.
    if (--found->second == 0) {
        awaiting.erase(found);
    }
    return true;
}

void StoreInAppPurchManager::OnPurchaseBack(const PurchaseReply& reply) {
    if (reply.kind == PurchaseReply::Kind::QueryDone) {
        EndQuery();
        return;
    }
    spdlog::info("OnPurchaseBack iapGoodsId {}  result {}", reply.iapGoodsId,
                 reply.result ? "True" : "False");
    OnPurchaseResult(reply.result, reply.iapGoodsId, reply.orderId);
}

void StoreInAppPurchManager::OnPurchaseResult(bool result, int id, const std::string& orderId) {
    if (!result) {
        EndAwaited(id);
        Answer(id, false, 0);
        return;
    }
    // Noted before the duplicate check on purpose: an order granted earlier and still owned must
    // count as reported, or EndQuery would forget its id and a later report would grant it again.
    if (openQueries > 0 && !orderId.empty()) {
        reportedByQuery.insert(orderId);
    }
    if (orderId.empty() || GrantedOrders::Contains(orderId)) {
        spdlog::warn("Store success for goods {} without a new order id; nothing granted", id);
        return;
    }
    // EndAwaited comes first in the test, so a success that arrives during an open query still
    // ends a waiting purchase of the same goods.
    if (!EndAwaited(id) && openQueries == 0) {
        spdlog::warn("Store success for goods {} that no purchase or query asked for; nothing granted", id);
        return;
    }
    const int amount = RePurchase(id);
    // In the credit's frame, so the two are committed together.
    GrantedOrders::Add(orderId);
    spdlog::info("OnPurchaseBack iapGoodsId {}  result True  statesAmount {}", id, amount);
    Answer(id, true, amount);
}

void StoreInAppPurchManager::StartQuery() {
    // Only the first of overlapping queries takes the snapshot. Orders granted later are not in
    // it, so EndQuery cannot forget them even if the store's report came too early to include
    // them.
    if (openQueries++ == 0) {
        const std::vector<std::string> granted = GrantedOrders::Ids();
        grantedBeforeQuery = {granted.begin(), granted.end()};
        reportedByQuery.clear();
    }
}

// The store reported every order it owned when the first open query began, so a granted id it
// did not report can never come back.
void StoreInAppPurchManager::EndQuery() {
    // A completion with no query open is ignored, and with several open the last one does the
    // work.
    if (openQueries == 0 || --openQueries > 0) {
        return;
    }
    std::set<std::string, std::less<>> gone;
    // With A and B granted before the query and only B reported, A is forgotten and B stays. Both
    // sets share one ordering, which set_difference relies on.
    std::set_difference(grantedBeforeQuery.begin(), grantedBeforeQuery.end(), reportedByQuery.begin(),
                        reportedByQuery.end(), std::inserter(gone, gone.end()));
    GrantedOrders::Forget(gone);
    grantedBeforeQuery.clear();
    reportedByQuery.clear();
}

void StoreInAppPurchManager::Answer(int id, bool result, int amount) {
    const auto found = purchaseUIBack.find(id);
    // An order restored by a query may have no buyer waiting; its grant stands without an answer.
    if (found == purchaseUIBack.end()) {
        return;
    }
    // Moved out and erased before the call, so the callback may start another purchase of the same
    // goods without losing the entry that purchase adds.
    const PurchCallback callback = std::move(found->second);
    purchaseUIBack.erase(found);
    callback.Invoke(result, std::to_string(amount));
}

// The amount returned is what the buyer's callback receives as text: 1500000 for goods 1, 1 for a
// rocket, 0 for VIP. A 0 does not mean failure, since success is passed separately.
int StoreInAppPurchManager::RePurchase(int iapGoodsId) {
    if (iapGoodsId < 0) {
        return 0;
    }
    PlayerGlobalData::playerBuyRemoveAd(true);
    if (const auto grant = dictRewaed.find(iapGoodsId); grant != dictRewaed.end()) {
        spdlog::info("OnBuyBackOrRestoreBack:  {}", iapGoodsId);
        // The table holds goods 1 to 10 only, so what is found there above 5 is a gem pack.
        if (iapGoodsId <= IAPGoods::coins5) {
            RePurchaseCoins(grant->second);
        } else {
            RePurchaseGems(static_cast<int>(grant->second));
        }
        return static_cast<int>(grant->second);
    }
    switch (iapGoodsId) {
    case IAPGoods::specialPowerX15:
    case IAPGoods::specialPowerX30:
    case IAPGoods::videoPowerX15:
    case IAPGoods::videoPowerX30:
        if (grantBingoPack) {
            grantBingoPack(iapGoodsId);
        } else {
            spdlog::error("Bingo pack {} bought with no bingo shop to grant it", iapGoodsId);
        }
        return 1;
    case IAPGoods::specialRocket:
    case IAPGoods::videoRocket:
        return 1;
    case IAPGoods::becomeVIP:
        // Granted here, so a store query restores it.
        PlayerGlobalData::isVIP(true);
        if (showVipGranted) {
            showVipGranted();
        }
        return 0;
    default:
        return 0;
    }
}

void StoreInAppPurchManager::RePurchaseCoins(std::int64_t count) {
    PlayerGlobalData::AddPlayerDollarCount(count);
    if (showCoinsGranted) {
        showCoinsGranted(count);
    }
}

void StoreInAppPurchManager::RePurchaseGems(int count) {
    PlayerGlobalData::AddPlayerDiamonCount(count);
    if (showGemsGranted) {
        showGemsGranted(count);
    }
}

void StoreInAppPurchManager::OnDestroy() {
    spdlog::info("Closing the store connection");
    if (purchManager != nullptr) {
        purchManager->onDestroy();
    }
}
