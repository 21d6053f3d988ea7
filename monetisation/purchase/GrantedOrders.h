#pragma once

#include <cstddef>
#include <string_view>

// The ids of the store orders whose goods have been granted, kept in the preference store so
// that a replayed or re-reported order is never granted twice. An id is added in the frame
// of its credit, so both are committed together. The newest ids are kept: the store consumes
// an order in the frame after its grant was saved, so only recent ones can come back.
class GrantedOrders final {
public:
    static constexpr std::size_t kept = 256;

    GrantedOrders() = delete;

    static bool Contains(std::string_view orderId);
    static void Add(std::string_view orderId);
    // Whether the list as it reads has reached the saved file, and with it the grants of the
    // frames that added its ids: only then may the store consume those orders.
    static bool IsStored();
};
