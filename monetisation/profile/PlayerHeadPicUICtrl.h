#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <memory>

// The head-picture chooser. Openers pass what receives the chosen picture.
class PlayerHeadPicUICtrl final : public engine::Component {
public:
    using SelectCallback = engine::Callback<std::shared_ptr<const engine::Sprite>>;

    static void SelectHeadPic(SelectCallback callback);

    SelectCallback _onSelectHeadPic;
};
