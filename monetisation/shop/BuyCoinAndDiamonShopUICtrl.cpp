/*
 * Shows the coin or gem shop and sells the pack selected in it. OpenShopPanel stores the opener's
 * callback and the shop type, then AwakeStart binds the children once and resets the selection,
 * packs and hint for this opening. A toggle sets the index that the buy button turns into a goods
 * id for the purchase front. The answer comes to the free function OnPurchased, which looks for
 * the open shop, and BuyCallback passes the amount to the opener.
 */
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/format/TextFormat.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppSettings.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/SetText.h"
#include "engine/core/RequireChild.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"

#include <charconv>
#include <spdlog/spdlog.h>

// The order in a list is the order of the pack buttons: index 2 under Gems sells goods 8. These
// ids must also be in the grant table, because ShowPacks reads it with at(), which throws for a
// missing key.
const std::map<ShopType, std::vector<int>> BuyCoinAndDiamonShopUICtrl::dict_SkuId{
    {ShopType::Coins,
     {IAPGoods::coins1, IAPGoods::coins2, IAPGoods::coins3, IAPGoods::coins4, IAPGoods::coins5}},
    {ShopType::Gems, {IAPGoods::gems1, IAPGoods::gems2, IAPGoods::gems3, IAPGoods::gems4, IAPGoods::gems5}},
};

namespace {

// The reference is empty both when the child is missing and when it lacks the component, so
// callers need a single test of Get().
template <class T> engine::Ref<T> ComponentAt(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}

// The shop that is open now, if any: a purchase may end after its shop was closed.
BuyCoinAndDiamonShopUICtrl* OpenShop() {
    return engine::Engine::Current().GetScene().FindComponent<BuyCoinAndDiamonShopUICtrl>();
}

// By the time a success arrives here the front has already credited the pack, so a shop closed
// meanwhile misses only the opener's callback and the refreshed hint.
void OnPurchased(bool isOk, std::string amount) {
    if (!isOk) {
        return;
    }
    if (BuyCoinAndDiamonShopUICtrl* shop = OpenShop()) {
        shop->BuyCallback(true, amount);
    }
}

} // namespace

void BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType shopType, OnBuyCallback onBuyCallback) {
    UIManager::instance().OpenUI(
        &UIType::ShopPanel, "BuyCoinAndDiamonShopUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [shopType, onBuyCallback](engine::Object* screen) {
            auto* shop = screen->GetOrAddComponent<BuyCoinAndDiamonShopUICtrl>();
            (shopType == ShopType::Coins ? shop->onBuyCoinSucess : shop->onBuyDiamonSucess) = onBuyCallback;
            // Set before AwakeStart, which reads the type to choose the background, the goods and
            // the hint.
            shop->SetType(shopType);
            shop->AwakeStart();
        }));
}

void BuyCoinAndDiamonShopUICtrl::AwakeStart() {
    FindChildren();
    // A reopened shop may still carry the flag from its last close, which would leave the buy and
    // close buttons without effect.
    closing = false;
    if (engine::Object* content = m_Content.Get()) {
        // A tween left over from an earlier opening or close would compete with the growth from
        // zero started here.
        engine::Tween::Kill(content);
        content->SetLocalScale({0, 0});
        engine::Tween::Scale(content, 1.0F, PlayerGlobalData::openSecodeUiUseTime);
    }
    InitUI();
    if (engine::Object* coins = m_BuyIconBackground.Get()) {
        coins->SetActive(m_CurrentType == ShopType::Coins);
    }
    if (engine::Object* gems = m_BuyDiamonBackground.Get()) {
        gems->SetActive(m_CurrentType == ShopType::Gems);
    }
    // ShowPacks and OnClickBuyButton both index this list, so it has to match the type before
    // either runs.
    currentUsedSkuId = dict_SkuId.at(m_CurrentType);
    ShowPacks();
    RefrenBottomStates();
}

// Once per popup: a reopened shop keeps its bindings.
void BuyCoinAndDiamonShopUICtrl::FindChildren() {
    // Binding again would subscribe the handlers a second time, and one tap on the buy button
    // would start two purchases.
    if (bound) {
        return;
    }
    bound = true;
    const engine::Object& root = Owner();
    m_Content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    m_BuyIconBackground = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/BuyCoin"));
    m_BuyDiamonBackground = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/BuyDiamon"));
    if (engine::Object* list = engine::RequireChild(root, "Content/ButtonList")) {
        for (const auto& child : list->Children()) {
            // A child without a toggle still takes a place, as an empty reference, so positions in
            // the list stay equal to pack indexes.
            m_ButtonList.emplace_back(child->GetComponent<engine::Toggle>());
        }
    }
    hintText = ComponentAt<engine::Text>(root, "Content/Text");
    tapBuy = ComponentAt<AnimButton>(root, "Content/TapBuy");
    if (AnimButton* buy = tapBuy.Get()) {
        // Remembered as laid out, before RefrenBottomStates can move the button, so that it can be
        // put back.
        tapBuyPosition = buy->Owner().LocalPosition();
        buy->onClick().Subscribe(
            engine::Callback<>::Bind(this, &BuyCoinAndDiamonShopUICtrl::OnClickBuyButton));
    }
    if (auto* close = ComponentAt<engine::Button>(root, "Content/CloseButton").Get()) {
        close->onClick.Subscribe(
            engine::Callback<>::Bind(this, &BuyCoinAndDiamonShopUICtrl::OnClickCloseButton));
    }
    for (std::size_t i = 0; i < m_ButtonList.size(); ++i) {
        if (engine::Toggle* toggle = m_ButtonList[i].Get()) {
            const int index = static_cast<int>(i);
            toggle->onValueChanged.Subscribe(engine::Callback<bool>::Closure(this, [this, index](bool isOn) {
                // A toggle turning off is ignored, so changing packs plays the click and moves the
                // selection only for the newly chosen one.
                if (isOn) {
                    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
                    OnSelectItem(index);
                }
            }));
        }
    }
}

void BuyCoinAndDiamonShopUICtrl::InitUI() {
    for (std::size_t i = 0; i < m_ButtonList.size(); ++i) {
        if (engine::Toggle* toggle = m_ButtonList[i].Get()) {
            // Set without notifying, or the handler bound in FindChildren would play the click
            // sound when the shop opens.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == startIndex);
        }
    }
    selectItemIndex = startIndex;
}

// Each pack shows its picture, the amount it grants and the listed price.
void BuyCoinAndDiamonShopUICtrl::ShowPacks() {
    const bool coins = m_CurrentType == ShopType::Coins;
    const auto& prices = AppSettings::Current().storePrices;
    // Stops at the shorter of the two lists, so toggles beyond the goods are left as they are.
    for (std::size_t i = 0; i < m_ButtonList.size() && i < currentUsedSkuId.size(); ++i) {
        engine::Toggle* toggle = m_ButtonList[i].Get();
        if (toggle == nullptr) {
            continue;
        }
        const engine::Object& pack = toggle->Owner();
        // For the second gem pack, i is 1 and the id 7: the amount is 1100, the price is looked up
        // under suffixes[6], "1100gems", and the picture is gems_2.
        const int id = currentUsedSkuId[i];
        const std::int64_t amount = StoreInAppPurchManager::dictRewaed.at(id);
        SetText(pack, "Amount", TextFormat::GetMonoyString(amount, ',', 3) + (coins ? " Coins" : " Gems"));
        const auto price = prices.find(IAPGoods::suffixes[static_cast<std::size_t>(id - 1)]);
        // A product with no listed price gets an empty text, which also clears a price shown
        // earlier for the other shop type.
        SetText(pack, "Price", price != prices.end() ? price->second : std::string());
        if (auto* icon = ComponentAt<engine::Image>(pack, "Icon").Get()) {
            icon->sprite = engine::Engine::Current().GetResources().Load<engine::Sprite>(
                std::string(coins ? "Sprite/Shop/coins_" : "Sprite/Shop/gems_") + std::to_string(i + 1));
        }
    }
}

// The hint depends on the shop type and on whether adverts are already removed. Coins show both
// texts before removal and only the second after it; gems show the first before and no hint after,
// and the buy button then moves to its other position. BuyCallback runs this again because a
// purchase removes the adverts.
void BuyCoinAndDiamonShopUICtrl::RefrenBottomStates() {
    const bool removed = PlayerGlobalData::playerBuyRemoveAd();
    engine::Text* hint = hintText.Get();
    AnimButton* buy = tapBuy.Get();
    const bool hideHint = m_CurrentType == ShopType::Gems && removed;
    if (hint != nullptr) {
        hint->Owner().SetActive(!hideHint);
        if (m_CurrentType == ShopType::Coins) {
            hint->SetText(removed ? std::string(hintMite[1])
                                  : std::string(hintMite[0]) + " " + std::string(hintMite[1]));
        } else {
            hint->SetText(std::string(hintMite[0]));
        }
    }
    if (buy != nullptr) {
        buy->Owner().SetLocalPosition(hideHint ? buyButtonWithoutHint : tapBuyPosition);
    }
}

void BuyCoinAndDiamonShopUICtrl::OnClickBuyButton() {
    if (closing) {
        return;
    }
    // The button list can hold more toggles than there are goods: with five goods, a sixth toggle
    // selects index 5 and is refused here.
    if (selectItemIndex < 0 || static_cast<std::size_t>(selectItemIndex) >= currentUsedSkuId.size()) {
        spdlog::error("BUY FAILD... OUT OF RANGE");
        return;
    }
    const int id = currentUsedSkuId[static_cast<std::size_t>(selectItemIndex)];
    spdlog::info("Start Buy: index {} Sku Id:{}", selectItemIndex, id);
    StoreInAppPurchManager::instance().Purch(
        id, StoreInAppPurchManager::PurchCallback::Stateless(nullptr, &OnPurchased));
}

void BuyCoinAndDiamonShopUICtrl::BuyCallback(bool isOk, std::string_view buyCount) {
    if (!isOk) {
        return;
    }
    int amount = 0;
    const auto [end, error] = std::from_chars(buyCount.data(), buyCount.data() + buyCount.size(), amount);
    // The whole text has to be a number that fits an int: "2500" gives 2500, while "25x" or a
    // value too large counts as 0 and the opener is not called.
    if (error != std::errc() || end != buyCount.data() + buyCount.size()) {
        amount = 0;
    }
    if (amount > 0) {
        (m_CurrentType == ShopType::Coins ? onBuyCoinSucess : onBuyDiamonSucess).Invoke(amount);
    }
    // Runs for an amount of 0 as well, since the purchase may have changed the advert state the
    // hint shows.
    RefrenBottomStates();
}

void BuyCoinAndDiamonShopUICtrl::OnClickCloseButton() {
    if (closing) {
        return;
    }
    // From here until the screen closes, further taps on the close and buy buttons do nothing.
    closing = true;
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (engine::Object* content = m_Content.Get()) {
        engine::Tween::Scale(content, 0.0F, closeSeconds);
    }
    // The delay equals the length of the shrink, so the screen is closed as the panel reaches zero
    // size.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BuyCoinAndDiamonShopUICtrl::CloseNow),
                                      closeSeconds);
}

void BuyCoinAndDiamonShopUICtrl::CloseNow() {
    UIManager::instance().Close(UIType::ShopPanel, true, false);
}
