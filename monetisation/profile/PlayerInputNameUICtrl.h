#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

#include <string>

// The name input. Openers pass what receives the accepted name.
class PlayerInputNameUICtrl final : public engine::Component {
public:
    using NameCallback = engine::Callback<std::string>;

    static void InputName(NameCallback onChangeName);

    NameCallback _onChangeName;
};
