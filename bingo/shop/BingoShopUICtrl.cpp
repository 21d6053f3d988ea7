/*
 * Sells power-up packs for the mode being played and adds bought packs to the player's stock.
 * Awake records the mode, binds two buy buttons to each row and shows the stock. A coin pack is
 * paid for and credited at once in BuyGoods, while a store pack is only ordered there and credited
 * when PurchaseSuccess is called with its store id. PurchaseSuccess is static and works without an
 * open shop, so it relies on the stored mode and the shared pack lists.
 */
#include "bingo/shop/BingoShopUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/effects/ColorAnimation.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/BindClick.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

#include <spdlog/spdlog.h>

#include <string>

namespace BingoTime {

namespace {

constexpr float closeFadeSeconds = PlayerDataMannager::colseUIUseTime - 0.8f;
constexpr float openFadeSeconds = 0.5f;

void PlayClick() {
    SoundManager::instance().PlayBingoSound(SoundType::click);
}

// Both modes' packs alike in ids, prices and counts; only the types of the last four differ.
std::vector<BingoTimeGood> BuildGoods(const std::vector<ItemType>& middle,
                                      const std::vector<ItemType>& store) {
    const std::vector<ItemType> boosts{ItemType::Xp, ItemType::Coin, ItemType::Box};
    // Gives the same count to each type in the pack, so the two lists in GoodCantant have equal
    // length.
    const auto pack = [](int id, CostType cost, float price, const std::vector<ItemType>& types, int count) {
        return BingoTimeGood(id, cost, price, GoodCantant(types, std::vector<int>(types.size(), count)));
    };
    // The position in this list must equal the pack's id, because ids are used as indices. With
    // three types to a pack, a count of 5 makes 15 items and a count of 10 makes 30.
    return {pack(0, CostType::Coin, 2000, boosts, 1),   pack(1, CostType::Coin, 5000, boosts, 3),
            pack(2, CostType::Coin, 6000, middle, 2),   pack(3, CostType::Coin, 10000, middle, 4),
            pack(4, CostType::Dollar, 1.99f, store, 5), pack(5, CostType::Dollar, 2.99f, store, 10)};
}

bool IsSpeedStoreId(int id) {
    return id == IAPGoods::specialPowerX15 || id == IAPGoods::specialPowerX30;
}

bool IsVideoStoreId(int id) {
    return id == IAPGoods::videoPowerX15 || id == IAPGoods::videoPowerX30;
}

// Asks about both modes' products, so a purchase begun in one mode's shop also holds back store
// packs in the other's.
bool AnyPackPurchasePending() {
    const StoreInAppPurchManager& store = StoreInAppPurchManager::instance();
    return store.IsPending(IAPGoods::specialPowerX15) || store.IsPending(IAPGoods::specialPowerX30) ||
           store.IsPending(IAPGoods::videoPowerX15) || store.IsPending(IAPGoods::videoPowerX30);
}

} // namespace

int BingoShopUICtrl::LastBingoShopType() {
    return PrefsKeys::LastBingoShopType_Key.Get();
}

void BingoShopUICtrl::LastBingoShopType(int type) {
    PrefsKeys::LastBingoShopType_Key.Set(type);
}

void BingoShopUICtrl::InitPowerItemInfo() {
    // A filled list is left alone, so references handed out by GoodsOf stay valid when this runs
    // again.
    if (powerups_VideoBingo.empty()) {
        powerups_VideoBingo = BuildGoods({ItemType::AddBall_1, ItemType::ZhuanShi, ItemType::AutoSelect1},
                                         {ItemType::AutoSelect2, ItemType::AutoSelect3, ItemType::Bingo});
    }
    if (powerups_SpecialBingo.empty()) {
        powerups_SpecialBingo = BuildGoods({ItemType::AddTime, ItemType::AutoSelect1, ItemType::AutoSelect2},
                                           {ItemType::AutoSelect3, ItemType::AutoSelect4, ItemType::Bingo});
    }
}

int BingoShopUICtrl::ChangeId(int idFrom) {
    switch (idFrom) {
    case IAPGoods::specialPowerX15:
    case IAPGoods::videoPowerX15:
        return 4;
    case IAPGoods::specialPowerX30:
    case IAPGoods::videoPowerX30:
        return 5;
    default:
        return idFrom;
    }
}

// Picks the list, turns the id into an index and adds the contents to the stock. Coin packs arrive
// as 0 to 3 and keep their number; a store id such as 12 becomes index 5 of the speed list.
void BingoShopUICtrl::PurchaseSuccess(int goodIdFrom) {
    InitPowerItemInfo();
    // A store pack belongs to the mode its id names, whichever shop opened last.
    bool video = LastBingoShopType() == static_cast<int>(GamePalyType::VideoBingo);
    if (IsSpeedStoreId(goodIdFrom)) {
        video = false;
    } else if (IsVideoStoreId(goodIdFrom)) {
        video = true;
    }
    const std::vector<BingoTimeGood>& goods =
        GoodsOf(video ? GamePalyType::VideoBingo : GamePalyType::SpecialBingo);
    const int index = ChangeId(goodIdFrom);
    // ChangeId passes unknown ids through, so an id like 20 ends here, before anything is changed
    // or saved.
    if (index < 0 || index >= static_cast<int>(goods.size())) {
        spdlog::error("No bingo pack {} to credit; nothing is granted", goodIdFrom);
        return;
    }
    const GoodCantant& contents = goods[static_cast<std::size_t>(index)].cantant;
    // Stops at the shorter of the two lists, so a type without a count is skipped.
    for (std::size_t i = 0; i < contents.types.size() && i < contents.counts.size(); ++i) {
        PlayerDataMannager::ChangeToolsCount(contents.types[i], contents.counts[i], true);
    }
    // Saved once after the whole pack, not after each type.
    PlayerDataMannager::SaveToolsData();
    // The shop may be closed by the time a store purchase is delivered, so both displays are
    // refreshed only if they exist.
    if (BingoShopUICtrl* shop = instance.Get()) {
        shop->UpdateToolsCount();
    }
    if (TopBarCtrl* bar = TopBarCtrl::instance.Get()) {
        bar->InitTopBarData();
    }
}

int BingoShopUICtrl::StroeIdFor(GamePalyType mode, int GoodId) {
    // Packs 0 to 3 are paid with coins and have no store product. BuyGoods takes any negative
    // result as a reason to stop.
    if (GoodId != 4 && GoodId != 5) {
        return -1;
    }
    if (mode == GamePalyType::SpecialBingo) {
        return GoodId == 4 ? IAPGoods::specialPowerX15 : IAPGoods::specialPowerX30;
    }
    if (mode == GamePalyType::VideoBingo) {
        return GoodId == 4 ? IAPGoods::videoPowerX15 : IAPGoods::videoPowerX30;
    }
    return -1;
}

const std::vector<BingoTimeGood>& BingoShopUICtrl::GoodsOf(GamePalyType mode) {
    InitPowerItemInfo();
    return mode == GamePalyType::SpecialBingo ? powerups_SpecialBingo : powerups_VideoBingo;
}

const std::vector<BingoTimeGood>& BingoShopUICtrl::Goods() const {
    return GoodsOf(currentGamePalyType);
}

// The mode has to be set first, because the background, the pack list and the stock figures all
// depend on it. InitUI must come before UpdateToolsCount, which writes into the texts it finds.
void BingoShopUICtrl::Awake() {
    currentGamePalyType = GameTypeMannager::gamePlayType;
    // Stored so that PurchaseSuccess, which has no shop object to ask, picks the list this shop
    // sells from.
    LastBingoShopType(static_cast<int>(currentGamePalyType));
    InitBackGroundShow();
    m_AllGoodItem = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/GoodsList"));
    BindClick(Owner(), "Content/CloseButton",
              engine::Callback<>::Bind(this, &BingoShopUICtrl::OnClickCloeButton));
    // Transparent first, then faded in over 0.5 s; otherwise the shop would appear at full
    // strength before the fade.
    Owner().GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, openFadeSeconds, ColorAnimation::LoopType::None);
    InitPowerItemInfo();
    InitUI();
    UpdateToolsCount();
    instance = engine::Ref<BingoShopUICtrl>(this);
}

void BingoShopUICtrl::OnDestroy() {
    // If another shop has already registered itself, its reference is left in place.
    if (instance.Get() == this) {
        instance = {};
    }
}

void BingoShopUICtrl::InitBackGroundShow() {
    if (engine::Object* special = engine::RequireChild(Owner(), "Content/Unimportant/Background_Special")) {
        special->SetActive(currentGamePalyType == GamePalyType::SpecialBingo);
    }
    if (engine::Object* video = engine::RequireChild(Owner(), "Content/Unimportant/Background_Video")) {
        video->SetActive(currentGamePalyType == GamePalyType::VideoBingo);
    }
}

void BingoShopUICtrl::InitUI() {
    engine::Object* rows = m_AllGoodItem.Get();
    if (rows == nullptr) {
        return;
    }
    for (std::size_t k = 0; k < rowCount; ++k) {
        // Rows found so far stay bound. The texts of missing rows remain empty references, which
        // UpdateToolsCount skips.
        if (k >= rows->ChildCount()) {
            spdlog::warn("The bingo shop has {} rows of goods where {} belong", rows->ChildCount(), rowCount);
            return;
        }
        engine::Object* row = rows->Child(k);
        // The first three children of a row are its stock texts, stored row by row: row 2, child 1
        // goes to index 3 * 2 + 1 = 7.
        for (std::size_t i = 0; i < typesPerPack && i < row->ChildCount(); ++i) {
            m_ToolsCount[typesPerPack * k + i] =
                engine::Ref<engine::Text>(row->Child(i)->GetComponent<engine::Text>());
        }
        engine::Object* buttons = engine::RequireChild(*row, "BuyButton");
        for (std::size_t b = 0; buttons != nullptr && b < 2 && b < buttons->ChildCount(); ++b) {
            // Two packs to a row: the second button of row 1 buys pack 2 * 1 + 1 = 3. A different
            // child order would sell the wrong pack.
            const int good = static_cast<int>(2 * k + b);
            engine::Object* button = buttons->Child(b);
            m_BuyButtons[static_cast<std::size_t>(good)] = engine::Ref<engine::Object>(button);
            BindClick(*buttons, button->Name(),
                      engine::Callback<>::Closure(this, [this, good] { BuyGoods(good); }));
        }
    }
}

void BingoShopUICtrl::UpdateToolsCount() {
    const std::vector<BingoTimeGood>& goods = Goods();
    for (std::size_t k = 0; k < rowCount && 2 * k < goods.size(); ++k) {
        // Both packs of a row hold the same types, so the first one stands for the row: row 1
        // reads pack 2, whose types pack 3 shares.
        const GoodCantant& contents = goods[2 * k].cantant;
        for (std::size_t i = 0; i < typesPerPack && i < contents.types.size(); ++i) {
            if (engine::Text* text = m_ToolsCount[typesPerPack * k + i].Get()) {
                text->SetText(std::to_string(PlayerDataMannager::GetToolsCount(contents.types[i])));
            }
        }
    }
}

// Handles a press on a buy button, where GoodId is an index into the current mode's list.
void BingoShopUICtrl::BuyGoods(int GoodId) {
    const std::vector<BingoTimeGood>& goods = Goods();
    if (GoodId < 0 || GoodId >= static_cast<int>(goods.size())) {
        return;
    }
    const BingoTimeGood& good = goods[static_cast<std::size_t>(GoodId)];
    switch (good.costType) {
    case CostType::Coin: {
        const auto price = static_cast<std::int64_t>(good.price);
        PlayClick();
        // A balance equal to the price is enough: 2000 coins buy pack 0 and leave 0. With less,
        // the coin shop opens and nothing is taken.
        if (price > PlayerGlobalData::PlayerCoinCount()) {
            BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins, {});
            return;
        }
        PlayerGlobalData::PlayerCoinCount(PlayerGlobalData::PlayerCoinCount() - price);
        // Credited from the list of the mode stored in Awake, which is the one the price was read
        // from.
        PurchaseSuccess(GoodId);
        return;
    }
    case CostType::Dollar: {
        PlayClick();
        const int storeId = GoodIdToStroeId(GoodId);
        if (storeId < 0) {
            spdlog::warn("Bingo pack {} has no store product in this mode; nothing is bought", GoodId);
            return;
        }
        if (AnyPackPurchasePending()) {
            spdlog::info("A bingo pack purchase is already under way; the press is ignored");
            return;
        }
        // Nothing is credited here; the contents are added when PurchaseSuccess receives the store
        // id.
        StoreInAppPurchManager::instance().Purch(storeId, {});
        return;
    }
    case CostType::Diamon:
    case CostType::None:
        return;
    }
}

void BingoShopUICtrl::OnClickCloeButton() {
    SoundManager::instance().PlayBingoSound(SoundType::close_menu);
    ColorAnimation::OnlyCanvasGroup(&Owner(), 0, closeFadeSeconds, ColorAnimation::LoopType::None);
    // One bound callback, so a second press while the close is pending closes nothing more.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &BingoShopUICtrl::FinishClose),
                                      closeFadeSeconds);
}

void BingoShopUICtrl::FinishClose() {
    // Copied and cleared before the screen closes, so the call below does not depend on a member
    // of a component that may be going away, and the callback runs once.
    const engine::Callback<> finished = onBuyFinish;
    onBuyFinish = {};
    UIManager::instance().Close(UIType::BingoTimeShop, true, false);
    finished.Invoke();
}

} // namespace BingoTime
