// Many rounds through the round engine and the table's money rules, without the screen, on
// random paytables, hand counts, coins and denominations, with random holds and double-ups.
// ORVANTA_SOAK_ROUNDS sets the count; the default run plays a short soak, the "soak" label a
// million rounds.
#include "RoundFixture.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/HandDetector.h"
#include "poker/table/round/TableAccount.h"
#include "poker/table/round/TableWallet.h"

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

class RoundSoak : public RoundFixture {
protected:
    static long Rounds() {
        const char* text = std::getenv("ORVANTA_SOAK_ROUNDS");
        // Text that is not a number parses as 0, and the loops then play no rounds.
        return text != nullptr ? std::strtol(text, nullptr, 10) : 10000;
    }
    // Draws from the generator that also feeds the engine, so choices and cards form one sequence
    // fixed by the seed. The result is 0 to below - 1, and below must be positive.
    int Pick(int below) { return static_cast<int>((*generator)() % static_cast<std::uint64_t>(below)); }

    // One table per paytable and hand count, as the screen keeps one.
    using Tables = std::map<int, std::unique_ptr<GameManager>>;

    struct NextRound {
        GameManager& table;
        int level;
        int hands;
    };

    // A random room and hand count's table, with random coins and denomination set for its round.
    NextRound NextTable(Tables& tables) {
        const int level = 1 + Pick(GameDefine::NowLevelCount);
        const int hands = handCounts[static_cast<std::size_t>(Pick(static_cast<int>(handCounts.size())))];
        // Hand counts stay under 100, so the key is unique: level 3 with 25 hands gives 325. A
        // first visit inserts an empty pointer, and later visits reuse the table with whatever
        // state its last round left.
        auto& table = tables[level * 100 + hands];
        if (!table) {
            table = std::make_unique<GameManager>();
            // Levels count from 1 and the grid from 0.
            table->InitGameManager(Paytable(GameDefine::Grid[static_cast<std::size_t>(level - 1)]), hands);
        }
        // These settings are static and shared by every table, so they are set again each round,
        // even for a table that already exists.
        GameManager::HandCount = hands;
        GameManager::m_BetMulti(1 + Pick(5));
        GameManager::m_BetBase = GameDefine::BetBaseInfo[static_cast<std::size_t>(Pick(16))];
        return {*table, level, hands};
    }

    static constexpr std::array<int, 6> handCounts{1, 3, 5, 10, 25, 50};
};

TEST_F(RoundSoak, TheBalanceIsTheStartLessEveryStakePlusEveryCreditToTheCent) {
    constexpr std::int64_t start = 1'000'000'000'000;
    std::int64_t balance = start;
    std::int64_t stakes = 0;
    std::int64_t credits = 0;
    // Lost double-ups are booked here instead of being taken off the credits, so each kind of
    // movement has its own sum.
    std::int64_t takenBack = 0;
    std::int64_t bought = 0;
    long played = 0;
    Tables tables;
    const long rounds = Rounds();
    for (long round = 0; round < rounds; ++round) {
        const auto [table, level, hands] = NextTable(tables);
        const std::int64_t stake =
            TableAccount::Stake(GameManager::m_BetBase, GameManager::m_BetMulti(), GameManager::HandCount);
        ASSERT_EQ(stake, GameManager::totalBet());
        if (!TableAccount::CanCover(balance, stake)) {
            // The player buys coins, as the shop lets them.
            balance += start;
            bought += start;
        }
        balance -= stake;
        stakes += stake;
        ++played;

        table.ReserTotalDeck();
        std::array<GameManager::CardPtr, 5> main{};
        // The dealt main hand is kept before any hold, because its held cards stand in for the
        // same slots on every line below.
        for (int slot = 0; slot < 5; ++slot) {
            main[static_cast<std::size_t>(slot)] = table.GetCardData(0, slot);
        }
        std::array<bool, 5> held{};
        for (int slot = 0; slot < 5; ++slot) {
            held[static_cast<std::size_t>(slot)] = Pick(2) == 1;
            if (held[static_cast<std::size_t>(slot)]) {
                table.SetPokerData(-1, slot, main[static_cast<std::size_t>(slot)]);
            }
        }
        // The round's totals are static and are read after the line loop, so they start from zero
        // here; otherwise an earlier round's win could be paid again.
        table.ClearDictRewardCountInfo();
        GameManager::m_WinDollarRound = 0;
        GameManager::m_WinDollarDoubleCounter = 0;
        for (int line = 0; line < hands; ++line) {
            std::array<GameManager::CardPtr, 5> cards{};
            std::set<std::string> names;
            for (int slot = 0; slot < 5; ++slot) {
                const auto s = static_cast<std::size_t>(slot);
                cards[s] = held[s] ? main[s] : table.GetCardData(line, slot);
                ASSERT_NE(cards[s], nullptr);
                // The set drops repeated names, so a card shown twice leaves fewer than five.
                names.insert(cards[s]->GetName());
            }
            ASSERT_EQ(names.size(), 5U) << "a hand shows each card once";
            table.CheckPokerUnion(cards);
        }
        const std::int64_t win = GameManager::m_WinDollarRound;
        const bool vip = GameDefine::CheckLevelVip(level);
        const std::int64_t paid = TableAccount::PaidWin(win, vip);
        balance += paid;
        credits += paid;
        if (win > 0 && Pick(2) == 1) {
            const auto deal = table.GetDoublePoker();
            const bool won =
                GameManager::CheckDoubleResult(*deal[0], *deal[static_cast<std::size_t>(1 + Pick(4))]);
            // With a win of 200 paid as 300 in a VIP room, a won double adds 300 and a lost one
            // takes 200; the stake then stands at 400 or 0.
            const auto settled = TableAccount::SettleDouble(won, paid, GameManager::m_WinDollarDoubleCounter);
            balance += settled.balanceChange;
            (won ? credits : takenBack) += won ? paid : win;
            ASSERT_EQ(settled.stake, won ? 2 * win : 0);
        }
    }
    EXPECT_EQ(played, rounds);
    // Stakes, pays and purchases enter the balance and the books by the same amounts. The
    // double-up differs: the balance takes the settled change while the books take paid or win, so
    // a disagreement between them shows here.
    EXPECT_EQ(balance, start + bought - stakes + credits - takenBack);
}

class SoakWallet final : public TableWallet {
public:
    std::int64_t Balance() const override { return cents; }
    void SetBalance(std::int64_t value) override { cents = value; }
    // Public, so the test can top up and inspect the balance without going through the round.
    std::int64_t cents = 0;
};

// The same play through the round's own moves against a wallet: every stake, pay and double-up
// is the round's, and the books are kept apart from it.
TEST_F(RoundSoak, TheRoundsWalletIsTheStartLessEveryStakePlusEveryCreditToTheCent) {
    constexpr std::int64_t start = 1'000'000'000'000;
    SoakWallet wallet;
    wallet.cents = start;
    // Moves only by amounts the test works out itself, never by reading the wallet.
    std::int64_t expected = start;
    Tables tables;
    const long rounds = Rounds();
    for (long round = 0; round < rounds; ++round) {
        const auto [table, level, hands] = NextTable(tables);
        const std::int64_t stake = GameManager::totalBet();
        if (!TableAccount::CanCover(wallet.cents, stake)) {
            // A refused deal must leave the wallet alone; any change it made would show in the
            // comparison at the end of the round.
            ASSERT_FALSE(table.DealRound(wallet));
            wallet.cents += start;
            expected += start;
        }
        ASSERT_TRUE(table.DealRound(wallet));
        expected -= stake;
        for (int slot = 0; slot < 5; ++slot) {
            // Each slot is toggled at most once after the deal, so a toggle here always means a
            // hold.
            if (Pick(2) == 1) {
                table.ToggleHold(slot);
            }
        }
        table.DrawRound();
        const bool vip = GameDefine::CheckLevelVip(level);
        const auto settled = table.SettleRound(wallet, vip);
        // Each hand priced apart from the round, by the shared evaluator and the paytable's pay.
        HandDetector::instance().SetPayoutConfig(table.CurrentPayoutMode);
        std::int64_t win = 0;
        for (int line = 0; line < hands; ++line) {
            // The detector is shared, and the previous round may have used another paytable, which
            // is why it is given this table's before the lines are priced.
            const auto& category = HandDetector::instance().GetHandPokerUnion(table.Cards(line));
            win += table.CurrentPayoutMode->GetCentsFromPM(*category, GameManager::m_BetMulti(),
                                                           GameManager::m_BetBase);
        }
        ASSERT_EQ(settled.win, win);
        expected += TableAccount::PaidWin(win, vip);
        if (win > 0 && Pick(2) == 1) {
            ASSERT_TRUE(table.DealDouble());
            const int pick = 1 + Pick(4);
            ASSERT_TRUE(table.PickDouble(pick));
            // The result is worked out from the cards before settling, so the outcome is checked
            // against an independent answer.
            const bool won = GameManager::CheckDoubleResult(
                *table.DoubleCards()[0], *table.DoubleCards()[static_cast<std::size_t>(pick)]);
            const auto outcome = table.SettleDouble(wallet);
            ASSERT_TRUE(outcome.has_value());
            ASSERT_EQ(outcome->win, won);
            // A won double credits the paid amount again, VIP bonus included, while a lost one
            // costs the win without the bonus.
            expected += won ? TableAccount::PaidWin(win, vip) : -win;
        }
        // Checked every round, so the test stops at the first one that goes astray instead of
        // reporting only a wrong final sum.
        ASSERT_EQ(wallet.cents, expected) << "round " << round;
    }
}

} // namespace
