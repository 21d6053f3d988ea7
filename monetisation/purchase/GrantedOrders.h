#pragma once

#include "platform/StoreLedger.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The ids of the store orders whose goods have been granted, kept in the preference store so
// that a replayed or re-reported order is never granted twice. An id is added in the frame of
// its credit, so both are committed together. An id may go only once the store can no longer
// report its order: after a completed query that no longer reports it.
class GrantedOrders final {
public:
    // Ids of orders the store still owns must all stay, and it owns at most the ledger's most;
    // the rest are ids granted since the last query.
    static constexpr std::size_t capacity = 4 * StoreLedger::maxOrders;

    GrantedOrders() = delete;

    static bool Contains(std::string_view orderId);
    static void Add(std::string_view orderId);
    static std::vector<std::string> Ids();
    // Forgets the ids listed, keeping the others in their order.
    static void Forget(const std::set<std::string, std::less<>>& orderIds);
    // Whether a new purchase must wait for a query to make room: its grant, and a query's report
    // of every order the store may own, must still fit.
    static bool IsFull();
    // Whether the list as it reads has reached the saved file, and with it the grants of the
    // frames that added its ids: only then may the store consume those orders.
    static bool IsStored();
};
