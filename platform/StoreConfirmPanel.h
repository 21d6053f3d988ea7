#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Text;
}

// The sandbox store's confirmation: the product and its price, Confirm and Cancel. The answer
// goes to the store, which closes the panel.
class StoreConfirmPanel final : public engine::Component {
public:
    void Show(std::string_view productId, std::string_view price);

    void OnConfirm();
    void OnCancel();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> product;
    engine::Ref<engine::Text> priceText;
};
