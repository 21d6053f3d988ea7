#pragma once

#include <string>

// What the store channel tells the purchase front: one purchase's result, or that the store
// has reported every owned purchase a query asked for.
struct PurchaseReply final {
    enum class Kind { Purchase, QueryDone };

    Kind kind = Kind::Purchase;
    bool result = false;
    int iapGoodsId = -1;
    std::string orderId;
};
