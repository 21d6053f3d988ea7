#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PayoutConfig.h"
#include "poker/table/round/GameReawrd.h"
#include "poker/table/round/MultiPoker.h"
#include "poker/table/round/TableWallet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The screen-free video poker round: the bet model, one deck per hand, the paytable in play in the
// shapes the panels read, the cards of every hand, the main hand's holds, the settlement of a draw
// and the double-up, against a wallet. The table's views show what it holds and send it the
// player's moves. Money is 64-bit cents throughout.
class GameManager final {
public:
    using CardPtr = std::shared_ptr<const Card>;
    using HandCards = std::array<CardPtr, 5>;
    // A settled draw: the sum of the hands' pays, and what the balance was credited.
    struct RoundWin {
        std::int64_t win = 0;
        std::int64_t paid = 0;
    };
    // A settled double-up: whether the pick won, and the stake it leaves to show.
    struct DoubleOutcome {
        bool win = false;
        std::int64_t stake = 0;
    };
    // A uniform integer in [0, bound); the app points it at the game's seedable generator.
    using RandomBelow = std::function<std::uint64_t(std::uint64_t bound)>;
    // The app points these at its preference store; without them the settings last for the run.
    using SettingReader = std::function<int(std::string_view key, int defaultValue)>;
    using SettingWriter = std::function<void(std::string_view key, int value)>;

    static constexpr std::string_view totalBetMultiKey = "totalBetMultiKey";
    static constexpr std::string_view LastSpeedValueKey = "LastSpeedValueKey";
    static constexpr std::string_view betIndexKey = "betIndexKey";
    static constexpr std::string_view GuidePayoutName = "BuildJacksOrBetter";
    static constexpr int DefaultBetIndex = 1;
    static constexpr int DefaultSpeed = 4;

    // Shared by every instance; the control bar reads and sets them. The round's win and the
    // double-up's stake keep the last round's values for the run.
    static inline int HandCount = 5;
    static inline std::int64_t m_BetBase = 5;
    static inline std::int64_t m_WinDollarRound = 0;
    static inline std::int64_t m_WinDollarDoubleCounter = 0;

    static RandomBelow randomBelow;
    static SettingReader settingReader;
    static SettingWriter settingWriter;

    // Coins per hand, 1 to 5; deal speed, 1 to 5. A stored value outside the range reads as the
    // default, is logged and is stored again as the default.
    static int m_BetMulti();
    static void m_BetMulti(int coins);
    static int LastSpeedIndex();
    static void LastSpeedIndex(int speed);
    // Cents per coin times coins times hands.
    static std::int64_t totalBet();

    GameManager() = default;

    // Takes the paytable in play and the hand count, and makes one deck per hand.
    void InitGameManager(std::shared_ptr<PayoutConfig> payout, int handCount);
    // The stored denomination index of the paytable in play, 0 to 15 (out of range: the default,
    // stored again); the argument is unused.
    int GetDefaultBetStart(int times) const;
    void SetLastBetIndex(int currIndex) const;

    // Reshuffles every hand's deck; cards waiting in nextDealOrder then go on top of the main
    // hand's deck, so they are the deal.
    void ReserTotalDeck();
    void OrderMainMultiPokerDeckFromGuide(const std::vector<int>& orderIndex);
    CardPtr GetCardData(int idLine, int pokerId);
    CardPtr GetFromMainCard(int idLine, int pokerId) const;
    // idLine -1 stands for every display hand (1 and up), never the main hand.
    void SetPokerData(int idLine, int pokerId, const CardPtr& setValue);
    void DeletPokerData(int idLine, int pokerId);

    // Fisher-Yates with an unbiased index: every order is equally likely.
    static void ShuffleDeck(std::vector<CardPtr>& cards);

    std::vector<int> GetCurrMultiBet() const;
    std::vector<int> GetCurrRewardCount() const;
    void ClearDictRewardCountInfo() { dict_RewardCount.clear(); }

    // Names the category of a dealt hand; with winChash also prices it and sets the round's win.
    GameReawrd CheckPokerUnion(std::span<const CardPtr> handCards, bool winChash);
    // One hand of a draw: priced, counted and added to the round's win.
    GameReawrd CheckPokerUnion(std::span<const CardPtr> handCards);

    const std::vector<int>& GetWildJokerInfo();

    // A round. Each move reads the balance once and writes it once.
    // Debits the stake and deals the main hand; false, with nothing changed, when the balance
    // cannot cover the stake.
    bool DealRound(TableWallet& wallet);
    // Between the deal and the draw: toggles or sets the hold of a main-hand position and shows
    // the held card on every display hand. Answers whether the position is now held.
    bool ToggleHold(int position);
    bool SetHold(int position, bool held);
    bool IsHeld(int position) const;
    int NotHeldCount() const;
    // Fills every position not held, in every hand, from that hand's deck.
    void DrawRound();
    // Evaluates each hand once, credits the win (half as much again in a VIP room) and offers
    // the double-up after a win.
    RoundWin SettleRound(TableWallet& wallet, bool vip);
    // What hand `idLine` shows: the deal, its holds, its draw; none where a card is still down.
    const HandCards& Cards(int idLine) const;
    // Hand `idLine`'s result at the last settlement.
    const GameReawrd& Result(int idLine) const;

    // The double-up: offered once per winning draw, dealt, picked once and settled once.
    bool CanDouble() const { return doubleOffered; }
    void WithdrawDouble() { doubleOffered = false; }
    bool DealDouble();
    const HandCards& DoubleCards() const { return doubleHand; }
    bool PickDouble(int position);
    int DoublePick() const { return doublePick; }
    std::optional<DoubleOutcome> SettleDouble(TableWallet& wallet);

    // Five cards of five values from the standard deck, the dealer's first; the dealer's card is
    // never the lowest or the highest of the five.
    std::array<CardPtr, 5> GetDoublePoker();
    static bool CheckDoubleResult(const Card& head, const Card& select) { return head.value < select.value; }

    std::shared_ptr<PayoutConfig> CurrentPayoutMode;
    std::shared_ptr<PayoutConfig> StandardPayoutMode;
    std::string m_LevleName;
    std::vector<std::string> m_DesOfReward;
    std::vector<std::vector<int>> m_DesOfMultiBetLine;
    int currUsedPokerLine = 1;
    std::vector<MultiPoker> multiPokers;
    std::optional<std::vector<int>> currWildJokerPoker;
    std::map<std::string, int, std::less<>> dict_RewardCount;
    // Poker numbers the next deal takes first, in order; empty in a normal game. A scripted test
    // sets it to play a known hand.
    std::vector<int> nextDealOrder;

private:
    static std::uint64_t Below(std::uint64_t bound);
    static int ReadInRange(std::string_view key, int defaultValue, int low, int high);
    static int ReadSetting(std::string_view key, int defaultValue);
    static void WriteSetting(std::string_view key, int value);
    std::string BetIndexKeyName() const;
    void ParseData();
    MultiPoker* Hand(int idLine);
    const MultiPoker* Hand(int idLine) const;
    GameReawrd Evaluate(std::span<const CardPtr> handCards) const;
    // Evaluates a hand of a draw and counts its category.
    GameReawrd Account(std::span<const CardPtr> handCards);
    void ClearHands();

    std::vector<HandCards> hands;
    std::vector<GameReawrd> results;
    std::array<bool, 5> held{};
    // Holds are taken between the deal and the draw; a draw is settled once.
    bool holding = false;
    bool drawn = false;
    bool doubleOffered = false;
    HandCards doubleHand{};
    int doublePick = -1;
};
