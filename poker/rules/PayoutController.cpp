/*
 * Creates one PayoutConfig per catalogue variant and hands out shared pointers to them. Both
 * lookups and GetKeys pass through EnsureInit first; the room lookup only translates its id to a
 * key and defers to the key lookup.
 */
#include "poker/rules/PayoutController.h"

#include "poker/rules/GameDefine.h"
#include "poker/rules/paytables/PaytableCatalogue.h"

PayoutController& PayoutController::instance() {
    static PayoutController registry;
    return registry;
}

// Replaces the instances: pointers handed out earlier stay alive but no longer match what lookups
// return. Column filling is left to the caller.
void PayoutController::InitThePayTable() {
    paytables.clear();
    keys.clear();
    for (const PaytableCatalogue::Variant& variant : PaytableCatalogue::Variants()) {
        paytables.emplace(variant.key, std::make_shared<PayoutConfig>(variant.key));
        keys.emplace_back(variant.key);
    }
}

void PayoutController::EnsureInit() {
    if (!init) {
        InitThePayTable();
        // Set after the build, so a build that throws is tried again on the next lookup.
        init = true;
    }
}

std::shared_ptr<PayoutConfig> PayoutController::GetPayoutConfig(int roomId) {
    EnsureInit();
    const auto key = GameDefine::GetVPModeName(roomId);
    if (!key || key->empty()) {
        return nullptr;
    }
    return GetPayoutConfig(*key);
}

std::shared_ptr<PayoutConfig> PayoutController::GetPayoutConfig(std::string_view keyMod) {
    // Built here too: the table looks up its double-up paytable by key, whatever was asked before.
    EnsureInit();
    const auto found = paytables.find(keyMod);
    return found == paytables.end() ? nullptr : found->second;
}

const std::vector<std::string>& PayoutController::GetKeys() {
    EnsureInit();
    return keys;
}
