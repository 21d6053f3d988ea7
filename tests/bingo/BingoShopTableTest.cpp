// The power-up shop's packs, its id maps and the crediting of a pack to its own mode's stock.
#include "app/data/PrefsKeys.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/shop/BingoShopUICtrl.h"
#include "engine/json/Json.h"
#include "monetisation/purchase/IAPGoods.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace BingoTime;

namespace {

// The expected values of one pack. Cost, price and count are shared by both modes, which differ
// only in the item types they hand out.
struct PackRow {
    CostType cost;
    float price;
    // Given for each of the pack's three types, not split among them.
    int count;
    std::vector<ItemType> speed;
    std::vector<ItemType> video;
};

// Stays above the packs: objects of one source file are initialised in order of definition, and
// the rows copy this list.
const std::vector<ItemType> boosts{ItemType::Xp, ItemType::Coin, ItemType::Box};
// A row's position is its pack id: 0 to 3 cost coins, 4 and 5 dollars.
const PackRow packs[] = {
    {CostType::Coin, 2000, 1, boosts, boosts},
    {CostType::Coin, 5000, 3, boosts, boosts},
    {CostType::Coin,
     6000,
     2,
     {ItemType::AddTime, ItemType::AutoSelect1, ItemType::AutoSelect2},
     {ItemType::AddBall_1, ItemType::ZhuanShi, ItemType::AutoSelect1}},
    {CostType::Coin,
     10000,
     4,
     {ItemType::AddTime, ItemType::AutoSelect1, ItemType::AutoSelect2},
     {ItemType::AddBall_1, ItemType::ZhuanShi, ItemType::AutoSelect1}},
    {CostType::Dollar,
     1.99f,
     5,
     {ItemType::AutoSelect3, ItemType::AutoSelect4, ItemType::Bingo},
     {ItemType::AutoSelect2, ItemType::AutoSelect3, ItemType::Bingo}},
    {CostType::Dollar,
     2.99f,
     10,
     {ItemType::AutoSelect3, ItemType::AutoSelect4, ItemType::Bingo},
     {ItemType::AutoSelect2, ItemType::AutoSelect3, ItemType::Bingo}},
};

TEST(BingoShopTable, BothModesHoldSixPacksOfThreeTypesWithOneCount) {
    const auto& speed = BingoShopUICtrl::GoodsOf(GamePalyType::SpecialBingo);
    const auto& video = BingoShopUICtrl::GoodsOf(GamePalyType::VideoBingo);
    ASSERT_EQ(speed.size(), 6U);
    ASSERT_EQ(video.size(), 6U);
    for (std::size_t id = 0; id < 6; ++id) {
        for (const auto* goods : {&speed, &video}) {
            const BingoTimeGood& good = (*goods)[id];
            EXPECT_EQ(good.goodId, static_cast<int>(id));
            EXPECT_EQ(good.costType, packs[id].cost) << id;
            EXPECT_FLOAT_EQ(good.price, packs[id].price) << id;
            // The counts run parallel to the types, so pack 4 holds {5, 5, 5}.
            EXPECT_EQ(good.cantant.counts, std::vector<int>(3, packs[id].count)) << id;
        }
        EXPECT_EQ(speed[id].cantant.types, packs[id].speed) << id;
        EXPECT_EQ(video[id].cantant.types, packs[id].video) << id;
    }
    // Built once: a second call keeps the lists.
    const BingoTimeGood* first = &speed.front();
    // GoodsOf hands out references to these lists. Building them again could move their elements
    // and leave such references dangling, hence the comparison of addresses.
    BingoShopUICtrl::InitPowerItemInfo();
    EXPECT_EQ(&BingoShopUICtrl::powerups_SpecialBingo.front(), first);
}

TEST(BingoShopTable, StoreIdsMapToPacksAndPacksToTheirModesStoreIds) {
    // Two store ids fold onto each dollar pack: 11 and 14 onto 4, 12 and 15 onto 5. Other ids pass
    // through unchanged, even 13 and -1, so the result still has to be checked against the list of
    // packs.
    const std::map<int, int> changed{{11, 4}, {14, 4}, {12, 5}, {15, 5}, {0, 0}, {3, 3}, {13, 13}, {-1, -1}};
    for (const auto& [from, to] : changed) {
        EXPECT_EQ(BingoShopUICtrl::ChangeId(from), to) << from;
    }
    // Only the two dollar packs have a store id. A coin pack, an id past the list and a mode
    // without packs here all give -1.
    const struct {
        GamePalyType mode;
        int good;
        int store;
    } cases[] = {
        {GamePalyType::SpecialBingo, 4, IAPGoods::specialPowerX15},
        {GamePalyType::SpecialBingo, 5, IAPGoods::specialPowerX30},
        {GamePalyType::VideoBingo, 4, IAPGoods::videoPowerX15},
        {GamePalyType::VideoBingo, 5, IAPGoods::videoPowerX30},
        {GamePalyType::VideoPokers, 4, -1},
        {GamePalyType::SpecialBingo, 3, -1},
        {GamePalyType::SpecialBingo, 6, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BingoShopUICtrl::StroeIdFor(c.mode, c.good), c.store) << c.good;
    }
}

class BingoShopCredit : public ::testing::Test {
protected:
    // Runs once the engine and the store are built, so the zeros go into the scoped store. Without
    // them an unstored stock would read 2 and each expected count would be off by that.
    BingoShopCredit() { ZeroStocks(); }

    // Every power-up's stock at zero, so a credit reads as the stock itself.
    static void ZeroStocks() {
        engine::Json::Value table = engine::Json::Value::object();
        for (const auto* types :
             {&PlayerDataMannager::speedBingoPowerups, &PlayerDataMannager::videoBingoPowerups}) {
            for (ItemType type : *types) {
                table[PlayerDataMannager::ToolsTypeToKey(type)] = 0;
            }
        }
        PrefsKeys::PlayerGameToolsDataKey.Set(table);
    }

    static int Stock(ItemType type) { return PlayerDataMannager::GetToolsCount(type); }

    engine::testing::TestEngine engine;
    ScopedPrefsStore store;
};

// The store id alone decides the mode; the last shop is set to different values to show that it
// has no say. AutoSelect2 is only in the video mode's dollar packs and AutoSelect4 only in the
// speed round's, so these two tell which list was credited. AutoSelect3 and Bingo are in both.
TEST_F(BingoShopCredit, AStorePackCreditsItsOwnModeWhicheverShopOpenedLast) {
    const struct {
        int lastShop;
        int storeId;
        ItemType credited;
        ItemType untouched;
        int count;
    } cases[] = {
        {4, IAPGoods::videoPowerX15, ItemType::AutoSelect2, ItemType::AutoSelect4, 5},
        {5, IAPGoods::specialPowerX15, ItemType::AutoSelect4, ItemType::AutoSelect2, 5},
        {5, IAPGoods::videoPowerX30, ItemType::AutoSelect2, ItemType::AutoSelect4, 10},
        {4, IAPGoods::specialPowerX30, ItemType::AutoSelect4, ItemType::AutoSelect2, 10},
    };
    for (const auto& c : cases) {
        // Credits add up, so the stocks go back to zero for each row; otherwise Bingo would read
        // 10 after the second one.
        ZeroStocks();
        BingoShopUICtrl::LastBingoShopType(c.lastShop);
        BingoShopUICtrl::PurchaseSuccess(c.storeId);
        EXPECT_EQ(Stock(c.credited), c.count) << c.storeId;
        EXPECT_EQ(Stock(ItemType::AutoSelect3), c.count) << c.storeId;
        EXPECT_EQ(Stock(ItemType::Bingo), c.count) << c.storeId;
        EXPECT_EQ(Stock(c.untouched), 0) << c.storeId;
        // Stored at once.
        EXPECT_EQ(
            engine::Json::Read(engine::Prefs::GetString(
                PrefsKeys::PlayerGameToolsDataKey.name))[PlayerDataMannager::ToolsTypeToKey(c.credited)],
            c.count);
    }
}

TEST_F(BingoShopCredit, ACoinPackCreditsTheListOfTheShopOpenedLast) {
    // Pack 2 has the same id in both modes, so the id cannot tell them apart and the shop opened
    // last picks the list: AddBall_1 belongs to the video mode's pack, AddTime to the speed
    // round's.
    BingoShopUICtrl::LastBingoShopType(static_cast<int>(GamePalyType::VideoBingo));
    BingoShopUICtrl::PurchaseSuccess(2);
    EXPECT_EQ(Stock(ItemType::AddBall_1), 2);
    EXPECT_EQ(Stock(ItemType::AddTime), 0);
    // A fresh install's value: the speed round's list.
    engine::Prefs::DeleteKey(PrefsKeys::LastBingoShopType_Key.name);
    EXPECT_EQ(BingoShopUICtrl::LastBingoShopType(), 1);
    BingoShopUICtrl::PurchaseSuccess(2);
    // AddTime was still 0 after the first purchase, so these 2 come from the second one alone.
    EXPECT_EQ(Stock(ItemType::AddTime), 2);
}

TEST_F(BingoShopCredit, AnIdOfNoPackCreditsNothingWithALogLine) {
    engine::testing::LogCapture log;
    // 6 is one past the last pack, 13 is an id that ChangeId leaves as it is, and -1 is what
    // StroeIdFor answers when there is no store id.
    for (int id : {-1, 6, 13, 99}) {
        BingoShopUICtrl::PurchaseSuccess(id);
    }
    // Both modes' lists are gone through, since a wrong credit could land in a type that only one
    // of them holds.
    for (ItemType type : PlayerDataMannager::videoBingoPowerups) {
        EXPECT_EQ(Stock(type), 0) << static_cast<int>(type);
    }
    for (ItemType type : PlayerDataMannager::speedBingoPowerups) {
        EXPECT_EQ(Stock(type), 0) << static_cast<int>(type);
    }
    EXPECT_NE(log.Text().find("No bingo pack 99"), std::string::npos);
}

} // namespace
