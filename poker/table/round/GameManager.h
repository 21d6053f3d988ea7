#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PayoutConfig.h"
#include "poker/table/round/GameReawrd.h"
#include "poker/table/round/MultiPoker.h"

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

// The screen-free core of the video poker table: the bet model, one deck per hand, the
// paytable in play in the shapes the panels read, the evaluation of a hand and the win
// bookkeeping of a round. It never touches the balance: the table debits and credits.
// Money is 64-bit cents throughout.
class GameManager final {
public:
    using CardPtr = std::shared_ptr<const Card>;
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

    // Shared by every instance; the control bar reads and sets them.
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
    GameReawrd Evaluate(std::span<const CardPtr> handCards);
    std::int64_t PayOf(const PokerUnion& union_) const;
};
