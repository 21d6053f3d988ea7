#include "monetisation/purchase/GrantedOrders.h"

#include "app/data/PrefsKeys.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

namespace {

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
    while (ids.size() > kept) {
        ids.erase(ids.begin());
    }
    PrefsKeys::GrantedPurchaseOrders.Set(engine::Json::Write(ids));
}

bool GrantedOrders::IsStored() {
    return engine::Prefs::IsCommitted(PrefsKeys::GrantedPurchaseOrders.name);
}
