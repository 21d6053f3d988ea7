#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "monetisation/shop/ShopType.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Text;
class Toggle;
} // namespace engine
class AnimButton;

// The coin and gem shop popup: one of two pages of five packs, the third selected, bought for
// real money through the purchase front. Openers pass the page and a callback that receives the
// amount granted after a completed purchase (the goods are already credited by then); a failed
// or cancelled purchase, or closing the shop, never calls it. The popup stays open after a
// purchase and its hint changes, since every purchase removes adverts.
class BuyCoinAndDiamonShopUICtrl final : public engine::Component {
public:
    // What an opener passes: it receives the amount granted.
    using OnBuyCallback = engine::Callback<int>;

    static constexpr int startIndex = 2;
    static constexpr float closeSeconds = 0.3F;
    static const std::map<ShopType, std::vector<int>> dict_SkuId;
    static constexpr std::array<std::string_view, 2> hintMite{
        "Buy any item can remove ads immediately before uninstall.", "100 Coins = $1.00 Game Dollar"};
    // Where the buy button stands on the gem page once there is no hint.
    static constexpr engine::Vector2 buyButtonWithoutHint{0, -285};

    static void OpenShopPanel(ShopType shopType, OnBuyCallback onBuyCallback);

    void AwakeStart();
    void OnClickBuyButton();
    void OnClickCloseButton();
    void BuyCallback(bool isOk, std::string_view buyCount);
    void RefrenBottomStates();
    void OnSelectItem(int temp) { selectItemIndex = temp; }
    void SetType(ShopType type) { m_CurrentType = type; }

    ShopType Page() const { return m_CurrentType; }
    int SelectedIndex() const { return selectItemIndex; }

    OnBuyCallback onBuyCoinSucess;
    OnBuyCallback onBuyDiamonSucess;

private:
    void FindChildren();
    void InitUI();
    void ShowPacks();
    void CloseNow();

    std::vector<int> currentUsedSkuId;
    ShopType m_CurrentType = ShopType::Coins;
    int selectItemIndex = startIndex;
    engine::Ref<engine::Object> m_Content;
    engine::Ref<engine::Object> m_BuyIconBackground;
    engine::Ref<engine::Object> m_BuyDiamonBackground;
    std::vector<engine::Ref<engine::Toggle>> m_ButtonList;
    engine::Ref<engine::Text> hintText;
    engine::Ref<AnimButton> tapBuy;
    engine::Vector2 tapBuyPosition{};
    bool bound = false;
    bool closing = false;
};
