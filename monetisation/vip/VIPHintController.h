#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

// The VIP room prompt. Openers pass what runs after a successful VIP purchase.
class VIPHintController final : public engine::Component {
public:
    static void ShowVipHint(engine::Callback<> onBuySussess);

    engine::Callback<> _onBuySussess;
};
