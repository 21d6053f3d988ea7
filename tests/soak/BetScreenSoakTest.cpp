// Many visits of both bingo bet screens with power-up purchases (coin packs, store packs the
// store grants or refuses) and now and then a paid round left at once, kept against a ledger:
// gems, balance and every power-up stock equal their start plus what was credited less what
// was paid, to the unit. ORVANTA_SOAK_VISITS sets how many visits (a few by default).
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "bingo/shop/BingoShopUICtrl.h"
#include "engine/random/Random.h"
#include "platform/SandboxStore.h"

#include <cstdlib>
#include <map>
#include <random>

using namespace bingo_scenes;
using BingoTime::BingoShopUICtrl;
using BingoTime::BingoTimeGood;
using BingoTime::CostType;
using BingoTime::GameState;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

constexpr const char* shop = "Canvas/UIRoot/BingoShopUI";

// Text that is not a number reads as 0 and is raised to 1, as are negative values, so at least one
// visit runs.
int Visits() {
    const char* text = std::getenv("ORVANTA_SOAK_VISITS");
    return text != nullptr ? std::max(std::atoi(text), 1) : 6;
}

// The expected values, changed only by the test's own bookkeeping and never reread from the game
// after the start; otherwise a wrong charge would be copied instead of caught.
struct Ledger {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::map<ItemType, int> stocks;
};

class Visitor {
public:
    // The choices come from a generator of their own with a fixed seed, so random draws made by
    // the game do not shift which buttons are pressed.
    explicit Visitor(SpeedBingoPlayer& bingo) : bingo(bingo), choice(27182818) {}

    // Starts and ends in the lobby, so visits can follow one another. The ledger is compared while
    // the shop is still open and again after leaving the bet screen.
    void Visit(Ledger& ledger) {
        const bool video = Pick(2) == 0;
        ExpectPasses(bingo.player().Click(std::string("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/") +
                                          (video ? "VideoBingo" : "SpecialBingo")));
        bingo.player().Wait(1.2);
        bingo.ChooseCards(std::array{1, 2, 4, 6}[Pick(4)]);
        for (int step = Pick(4); step > 0; --step) {
            ExpectPasses(bingo.player().Click(std::string(betScreen) + "/YaZhuTip/UseCount/" +
                                              (Pick(2) == 0 ? "Add" : "Reduce")));
        }
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/BuyButton/BuyPower"));
        bingo.player().Wait(0.6);
        // Each game has its own goods list; the pick below needs it to hold at least six entries.
        const auto& goods =
            BingoShopUICtrl::GoodsOf(video ? GamePalyType::VideoBingo : GamePalyType::SpecialBingo);
        for (int purchase = 1 + Pick(3); purchase > 0; --purchase) {
            Buy(ledger, goods[static_cast<std::size_t>(Pick(6))]);
        }
        CheckLedger(ledger, "after the purchases");
        ExpectPasses(bingo.player().Click(std::string(shop) + "/Content/CloseButton"));
        bingo.player().Wait(0.3);
        // Only the special bingo visits may play a round, one in three of them on average. The
        // round ends back on the bet screen, where the Home button below is.
        if (!video && Pick(3) == 0) {
            PlayAndLeave(ledger);
        }
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/TopBar/Home"));
        bingo.player().Wait(1.2);
        CheckLedger(ledger, "back in the lobby");
    }

    static void CheckLedger(const Ledger& ledger, const char* when) {
        EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), ledger.coins) << when;
        EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), ledger.gems) << when;
        for (const auto& [type, count] : ledger.stocks) {
            EXPECT_EQ(PlayerDataMannager::GetToolsCount(type), count)
                << when << ", type " << static_cast<int>(type);
        }
    }

private:
    // Both bounds are inclusive, so Pick(4) gives 0 to 3; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choice); }

    // Types and counts are parallel lists: entry i of one belongs to entry i of the other, so a
    // pack with several power-ups raises several stocks.
    static void Credit(Ledger& ledger, const BingoTimeGood& good) {
        for (std::size_t i = 0; i < good.cantant.types.size(); ++i) {
            ledger.stocks[good.cantant.types[i]] += good.cantant.counts[i];
        }
    }

    void Buy(Ledger& ledger, const BingoTimeGood& good) {
        // Goods are laid out two to a row, with rows counted from 1 and buttons from 0: goodId 5
        // is Row3, Buy1.
        const int row = good.goodId / 2 + 1;
        const std::string button = std::string(shop) + "/Content/GoodsList/Row" + std::to_string(row) +
                                   "/BuyButton/Buy" + std::to_string(good.goodId % 2);
        if (good.costType == CostType::Coin) {
            // Coins run out over many visits: the test tops them up and books it.
            const auto price = static_cast<std::int64_t>(good.price);
            // The top-up comes before the click, so the purchase is not short of coins, and is
            // booked at once to keep both sides equal.
            if (PlayerGlobalData::PlayerCoinCount() < price) {
                PlayerGlobalData::AddPlayerDollarCount(20000);
                ledger.coins += 20000;
            }
            ExpectPasses(bingo.player().Click(button));
            ledger.coins -= price;
            Credit(ledger, good);
            return;
        }
        ExpectPasses(bingo.player().Click(button));
        // The store grants two payments in three on average. A refusal books nothing, so the next
        // ledger check proves that it left the stocks alone.
        const bool granted = Pick(3) != 0;
        // A failed assertion leaves only this function; the visit runs on, and the loop in the
        // test stops before the next one.
        ASSERT_TRUE(SandboxStore::instance().AnswerPayment(granted));
        bingo.player().Frames(3);
        if (granted) {
            Credit(ledger, good);
        }
    }

    // Pays a round, waits for its first ball and goes home at once, which forfeits it.
    void PlayAndLeave(Ledger& ledger) {
        if (PlayerGlobalData::PlayerDiamonCount() < 300) {
            PlayerGlobalData::AddPlayerDiamonCount(500);
            ledger.gems += 500;
        }
        // Read before the round starts, from the card count and the price per card then in force.
        // The first factor is widened so the product is computed in 64 bits.
        const std::int64_t bet =
            std::int64_t{PlayerDataMannager::CardCount} * PlayerDataMannager::PerBitCardCount;
        bingo.StartRound();
        // The bet is never booked back, so the later check in the lobby also proves that leaving
        // refunds nothing.
        ledger.gems -= bet;
        CheckLedger(ledger, "in the round");
        ExpectPasses(bingo.player().Click(std::string(hud) + "/BackHome"));
        bingo.player().Wait(1.5);
        bingo.WaitUntil([this] { return bingo.IsOpen(betScreen); }, 3);
        bingo.player().Wait(0.3);
    }

    SpeedBingoPlayer& bingo;
    std::mt19937 choice;
};

TEST(BetScreenSoak, GemsBalanceAndStocksAreKeptToTheUnitOverManyVisits) {
    // Declared before the session that uses its path, so the folder is destroyed after it.
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    engine::Random::Default().Seed(161803);
    // Scripted mode leaves each payment waiting for the answer that Buy gives, so it must be set
    // before the first purchase.
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    Ledger ledger{PlayerGlobalData::PlayerCoinCount(), PlayerGlobalData::PlayerDiamonCount(), {}};
    // Stocks of both games are recorded, so a purchase for one that changed a power-up of the
    // other would show up. A type in both lists is simply read twice.
    for (const auto* types :
         {&PlayerDataMannager::speedBingoPowerups, &PlayerDataMannager::videoBingoPowerups}) {
        for (ItemType type : *types) {
            ledger.stocks[type] = PlayerDataMannager::GetToolsCount(type);
        }
    }
    Visitor visitor(bingo);
    const int visits = Visits();
    // Stops after the first failed visit, because a ledger that no longer matches would make the
    // following visits fail too.
    for (int visit = 0; visit < visits && !HasFailure(); ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        visitor.Visit(ledger);
    }
    Visitor::CheckLedger(ledger, "at the end");
}

} // namespace
