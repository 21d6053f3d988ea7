#pragma once

#include "poker/rules/PayoutConfig.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The one registry of the 40 paytables, one shared instance each under its class name. It is built on the
// first lookup of either kind; every later lookup, from anywhere, returns the same instances.
class PayoutController final {
public:
    static PayoutController& instance();

    PayoutController(const PayoutController&) = delete;
    PayoutController& operator=(const PayoutController&) = delete;

    // Builds a fresh dictionary of all paytables.
    void InitThePayTable();
    void LoadTotalPayoutInfo() { InitThePayTable(); }
    // The paytable of level index `roomId` (level - 1), or none.
    std::shared_ptr<PayoutConfig> GetPayoutConfig(int roomId);
    // The paytable registered under the class name `keyMod` (exact, case-sensitive), or none.
    std::shared_ptr<PayoutConfig> GetPayoutConfig(std::string_view keyMod);
    // Every registered key, in level order and then the two keys no level leads to.
    const std::vector<std::string>& GetKeys();

private:
    // Only instance() makes one: a second registry would hand out paytables of its own, so a room's
    // paytable and the one its column fill ran on could differ.
    PayoutController() = default;

    void EnsureInit();

    std::map<std::string, std::shared_ptr<PayoutConfig>, std::less<>> paytables;
    std::vector<std::string> keys;
    bool init = false;
};
