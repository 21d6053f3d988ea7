#include "monetisation/purchase/GrantedOrders.h"

#include "app/data/PrefsKeys.h"

#include <spdlog/spdlog.h>

namespace {

engine::Json::Value StoredIds() {
    auto ids = engine::Json::Parse(PrefsKeys::GrantedPurchaseOrders.Get(),
                                   "Preference " + std::string(PrefsKeys::GrantedPurchaseOrders.name),
                                   "no order counts as granted");
    if (!ids) {
        return engine::Json::Value::array();
    }
    if (!ids->is_array()) {
        spdlog::error("The granted purchase orders are not a list; they read as none");
        return engine::Json::Value::array();
    }
    return std::move(*ids);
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
