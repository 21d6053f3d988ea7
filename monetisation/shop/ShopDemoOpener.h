#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"
#include "monetisation/shop/ShopType.h"

// A button of the demo scene that opens the shop the way the lobby's top bar does, and connects
// the store first, as the lobby's start actions do; it lets the shop be played from a script
// in a scene without the lobby.
class ShopDemoOpener final : public engine::Component {
public:
    ShopType page = ShopType::Coins;

    static void DescribeFields(engine::FieldList<ShopDemoOpener>& fields);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;
};
