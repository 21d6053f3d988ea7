#include "monetisation/purchase/GrantedOrders.h"

#include "app/data/PrefsKeys.h"
#include "engine/json/Json.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

namespace {

// A quoted id and its comma: the list at its fullest must still be a text the store takes.
static_assert(GrantedOrders::capacity * (StoreLedger::maxIdLength + 3) + 2 <=
              engine::PreferenceStore::MaxTextBytes);

// The list as parsed from the stored text. A query reports every owned order and the store
// asks about each waiting order every frame, so parsing the text for each would cost the
// square of the list; it is parsed again only when the stored text differs.
struct ParsedList {
    bool parsed = false;
    std::string text;
    std::vector<std::string> ids; // in the stored order
    std::set<std::string, std::less<>> lookup;
};

ParsedList Parse(std::string text) {
    ParsedList list{true, std::move(text), {}, {}};
    const auto ids =
        engine::Json::Parse(list.text, "Preference " + std::string(PrefsKeys::GrantedPurchaseOrders.name),
                            "no order counts as granted");
    if (!ids) {
        return list;
    }
    if (!ids->is_array()) {
        spdlog::error("The granted purchase orders are not a list; they read as none");
        return list;
    }
    for (const engine::Json::Value& id : *ids) {
        if (id.is_string() && list.lookup.insert(id.get<std::string>()).second) {
            list.ids.push_back(id.get<std::string>());
        } else if (!id.is_string()) {
            spdlog::warn("Skipped a granted purchase order that is not an order id");
        }
    }
    return list;
}

ParsedList& Read() {
    static ParsedList list;
    std::string text = PrefsKeys::GrantedPurchaseOrders.Get();
    if (!list.parsed || text != list.text) {
        list = Parse(std::move(text));
    }
    return list;
}

// A text the store refuses leaves the stored one, which the next read parses again.
void Write(ParsedList& list) {
    engine::Json::Value ids = engine::Json::Value::array();
    for (const std::string& id : list.ids) {
        ids.push_back(id);
    }
    list.text = engine::Json::Write(ids);
    PrefsKeys::GrantedPurchaseOrders.Set(list.text);
}

} // namespace

bool GrantedOrders::Contains(std::string_view orderId) {
    return Read().lookup.contains(orderId);
}

void GrantedOrders::Add(std::string_view orderId) {
    ParsedList& list = Read();
    if (list.lookup.emplace(orderId).second) {
        list.ids.emplace_back(orderId);
        Write(list);
    }
}

std::vector<std::string> GrantedOrders::Ids() {
    return Read().ids;
}

void GrantedOrders::Forget(const std::set<std::string, std::less<>>& orderIds) {
    ParsedList& list = Read();
    if (std::erase_if(list.ids, [&](const std::string& id) { return orderIds.contains(id); }) == 0) {
        return;
    }
    for (const std::string& id : orderIds) {
        list.lookup.erase(id);
    }
    Write(list);
}

bool GrantedOrders::IsFull() {
    return Read().ids.size() + 1 + StoreLedger::maxOrders > capacity;
}

bool GrantedOrders::IsStored() {
    return engine::Prefs::IsCommitted(PrefsKeys::GrantedPurchaseOrders.name);
}
