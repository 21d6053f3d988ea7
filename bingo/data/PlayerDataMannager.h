#pragma once

#include "app/data/RewardMark.h"
#include "app/util/Vector3.h"
#include "bingo/data/GameState.h"
#include "bingo/data/ItemType.h"
#include "bingo/data/RoundPause.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BingoTime {

// The static data of both bingo modes: constants, the live round state the bingo screens share,
// the stored call speed, auto-daub flag, power-up stocks and per-level jackpot and bonus pool,
// the bingo level table and the shared number pool that cards are dealt from.
class PlayerDataMannager final {
public:
    PlayerDataMannager() = delete;

    static constexpr std::array<int, 4> cardAmount{1, 2, 4, 6};
    static constexpr std::array<int, 4> CardToCanUseTime{60, 70, 80, 90};
    static constexpr float VdioBingoCanuseTime = 45;
    // Coins (cents) for 10 and 20 more seconds after a time-out.
    static constexpr std::int64_t costBuyTime10 = 1000;
    static constexpr std::int64_t costBuyTime20 = 2000;
    static constexpr float openUIUseTime = 1;
    static constexpr float colseUIUseTime = 1;
    static constexpr float UICloseAlpha = 0.5f;
    static constexpr float gameStartFlyObjUseTime = 1;
    static constexpr engine::Color ToolsOnGirdColor{0.7f, 0.7f, 0.7f, 0.4f};
    static constexpr engine::Color AplachZero{1, 1, 1, 0};
    static constexpr std::array<ItemType, 9> videoBingoPowerups{
        ItemType::Xp,          ItemType::Coin,        ItemType::Box,
        ItemType::AddBall_1,   ItemType::ZhuanShi,    ItemType::AutoSelect1,
        ItemType::AutoSelect2, ItemType::AutoSelect3, ItemType::Bingo};
    static constexpr std::array<ItemType, 9> speedBingoPowerups{
        ItemType::Xp,          ItemType::Coin,        ItemType::Box,
        ItemType::AddTime,     ItemType::AutoSelect1, ItemType::AutoSelect2,
        ItemType::AutoSelect3, ItemType::AutoSelect4, ItemType::Bingo};
    // Bonus-pool diamonds a window holds; the last one pays the pool.
    static constexpr int poolDiamondSlots = 5;

    // The round in play, for this run only.
    static inline GameState gameState = GameState::Init;
    // Who holds `gameState` at Stop.
    static inline RoundPause roundPause;
    static inline GamePlayModel gamePlayModel = GamePlayModel::VdioBingo;
    static inline int CardCount = 0;
    static inline int PerBitCardCount = 0;
    static inline int TatalBetNumber = 0;
    static inline int getAllBingoCount = 0;
    static inline bool UserIsGetBigJiangDiao = false;
    static inline int allCardGetBingoCount = 0;
    static inline int getBingoCountForNowBureau = 0;
    // The bonus pool the round's fifth diamond won; the summary credits it and resets the pool.
    static inline std::int64_t poolWonForNowBureau = 0;
    // How far the stored pool stands above the pool in play once a fifth diamond has won it: the
    // stored pool keeps the won coins until the summary pays them, so a round that never reaches
    // its summary loses no pool.
    static inline std::int64_t poolWonStillStored = 0;
    static inline Vector3 localToWroldRate{1, 1, 1};
    static inline std::vector<int> canUseNumbers;
    static inline std::optional<std::vector<int>> SpecailGuideUsedOnlyFirstUsed;
    static inline std::optional<std::vector<int>> SpecailGuideUsedGobalBanUsed;

    // Settings.
    static int systemyCallNumberSpeedLevel();
    static void systemyCallNumberSpeedLevel(int level);
    static float callNumberSpeedToTime();
    static int vdioBingoIsAutoSelectNumber();
    static void vdioBingoIsAutoSelectNumber(int on);

    static int GetCardUsedTime(int cardAmount);
    static void ResetOnGameStart();
    static int bigJiangAddPerSecode();

    // The level table entry of a level; none when the table or the entry is missing.
    static std::optional<engine::JsonValue> GetGameDataByGameLevel(int Level);
    static std::optional<std::string> titlePath();
    static std::optional<std::string> backGroundPath();
    static std::vector<int> yaZhuLevel();

    // The jackpot and bonus pool of the level in play; every write saves the whole table.
    static engine::JsonValue GetBigJingData(int level);
    static std::optional<engine::JsonValue> GetBigJiangDefleudData(int level);
    static std::int64_t DaJiangNumber();
    static void DaJiangNumber(std::int64_t coins);
    static std::int64_t PlayerStartDajingNumber();
    static int playerGameDiamonCount();
    static void playerGameDiamonCount(int count);
    static std::int64_t PlayerGameCoinForDiamon();
    static void PlayerGameCoinForDiamon(std::int64_t coins);
    static std::int64_t PlayerStartGameCoinForDiamon();
    // The pool in play: the stored pool less the coins a fifth diamond of this round has won.
    static std::int64_t PoolInPlay();
    // A fifth diamond wins the pool in play, which starts over from the level's start value.
    static void WinPool();
    // The pool the round won, for the summary to pay; the stored pool drops to the pool in play,
    // so what was added after the win stays in it.
    static std::int64_t TakePoolWon();
    static std::optional<std::string> PlayerGetFirstGetGameDiamonTime();
    static void PlayerGetFirstGetGameDiamonTime(std::string_view ticks);
    // The window's first-diamond moment in local ticks as stored: none without one; an
    // unreadable one reads as now.
    static std::optional<std::int64_t> FirstDiamondTicks();
    // Time since the window's first diamond: none without a window. It is read in UTC and, when
    // this run stored it, on the steady clock; negative while a clock set back reads before it.
    static std::optional<TimeHelper::Ticks> FirstDiamondAge();

    // Power-up stocks.
    static std::string ToolsTypeToKey(ItemType type);
    static ItemType ToolsKeyToType(std::string_view key);
    static engine::JsonValue InitToolsData();
    static int GetToolsCount(ItemType type);
    static void ChangeToolsCount(ItemType type, int count, bool isSave);
    static void SaveToolsData();
    static const engine::JsonValue& allToolsData();

    // Up to `count` distinct numbers of [min, max) in random order, from the shared pool.
    static std::vector<int> CreateNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber);
    static bool InSideCanUsed(int min, int max);

private:
    static engine::JsonValue DefaultToolsData();
    static engine::JsonValue& ToolsData();
    static engine::JsonValue ReadBigJiangTable();
    static void SetBigJingField(std::string_view field, const engine::JsonValue& value);
    static std::optional<RewardMark::Stored> FirstDiamondMark(const TimeHelper::Reading& now);
};

} // namespace BingoTime
