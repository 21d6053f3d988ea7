#include "monetisation/purchase/GrantedOrders.h"

#include "app/data/PrefsKeys.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

// A quoted id and its comma: the list at its fullest must still be a text the store takes.
static_assert(GrantedOrders::capacity * (StoreLedger::maxIdLength + 3) + 2 <=
              engine::PreferenceStore::MaxTextBytes);

engine::Json::Value StoredIds() {
    engine::Json::Value ids =
        engine::Json::Value::parse(PrefsKeys::GrantedPurchaseOrders.Get(), nullptr, false);
    if (ids.is_discarded() || !ids.is_array()) {
        spdlog::error("The granted purchase orders are not a list; they read as none");
        return engine::Json::Value::array();
    }
    return ids;
}

} // namespace

bool GrantedOrders::Contains(std::string_view orderId) {
    for (const engine::Json::Value& id : StoredIds()) {
        if (id.is_string() && id.get_ref<const std::string&>() == orderId) {
            return true;
        }
    }
    return false;
}

void GrantedOrders::Add(std::string_view orderId) {
    engine::Json::Value ids = StoredIds();
    ids.push_back(orderId);
    PrefsKeys::GrantedPurchaseOrders.Set(engine::Json::Write(ids));
}

std::vector<std::string> GrantedOrders::Ids() {
    std::vector<std::string> ids;
    for (const engine::Json::Value& id : StoredIds()) {
        if (id.is_string()) {
            ids.push_back(id.get<std::string>());
        }
    }
    return ids;
}

void GrantedOrders::Forget(const std::set<std::string, std::less<>>& orderIds) {
    if (orderIds.empty()) {
        return;
    }
    engine::Json::Value ids = StoredIds();
    const auto before = ids.size();
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [&](const engine::Json::Value& id) {
                                 return id.is_string() && orderIds.contains(id.get_ref<const std::string&>());
                             }),
              ids.end());
    if (ids.size() != before) {
        PrefsKeys::GrantedPurchaseOrders.Set(engine::Json::Write(ids));
    }
}

bool GrantedOrders::IsFull() {
    return StoredIds().size() + 1 + StoreLedger::maxOrders > capacity;
}

bool GrantedOrders::IsStored() {
    return engine::Prefs::IsCommitted(PrefsKeys::GrantedPurchaseOrders.name);
}
