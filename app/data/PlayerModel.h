#pragma once

#include "app/data/PrefsKeys.h"
#include "app/data/StoredValue.h"
#include "app/data/TickText.h"
#include "app/util/Vector3.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PayoutConfig;
struct PlayerJsonCaches;

namespace engine {
struct Sprite;
} // namespace engine

// The player of the running game: what the store holds of them, read once when the player is
// first asked for and written through to it, and what one run carries from screen to screen. The
// store owns it, so a fresh game (or a store emptied of everything) has a fresh player.
// PlayerGlobalData's names are the accessors the screens use.
class PlayerModel final {
public:
    PlayerModel();
    ~PlayerModel();
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    // The player of the store in use. Without a store (a run that needs none) the running
    // engine's scene keeps one that reads the defaults; with neither, this throws.
    static PlayerModel& Current();

    // The balance in cents; the stored text is parsed when it is read from the store or written.
    std::int64_t Balance() const { return balance; }
    void SetBalance(std::int64_t cents);
    const std::string& BalanceText() const { return balanceText.Get(); }
    void SetBalanceText(std::string_view text);

    StoredValue<PrefsKind::Int> gems{PrefsKeys::PlayerDiamonCount};
    StoredValue<PrefsKind::Int> level{PrefsKeys::PlayerCurrentLevel};
    StoredValue<PrefsKind::Int> experience{PrefsKeys::PlayerXpNumber};
    StoredValue<PrefsKind::Int> vipLevel{PrefsKeys::PlayerVipLevel};
    StoredValue<PrefsKind::Text> name{PrefsKeys::PlayerNameString};
    StoredValue<PrefsKind::Text> headPicIndex{PrefsKeys::playerHeadPicUseIndex};
    StoredValue<PrefsKind::Int> starts{PrefsKeys::playerPalyBingoTimeTimes};
    StoredValue<PrefsKind::Int> deals{PrefsKeys::PlayerNowPlayThisGameTimes};
    StoredValue<PrefsKind::Int> bingoRounds{PrefsKeys::playerNowSpinTimeKey};
    StoredValue<PrefsKind::Int> roundScreens{PrefsKeys::playerPlayCurrentLevelTimes};
    StoredValue<PrefsKind::Int> rateState{PrefsKeys::PlayerGameRateState};
    StoredValue<PrefsKind::Int> rateLastLevel{PrefsKeys::playerGameRateLastKey};
    StoredValue<PrefsKind::Flag> boughtRemoveAd{PrefsKeys::PlayerBuyRemoveAd};
    StoredValue<PrefsKind::Flag> notifications{PrefsKeys::OpenNotificKey};
    StoredValue<PrefsKind::Flag> acceptedTerms{PrefsKeys::isAcceptPrivateKey};
    StoredValue<PrefsKind::Int> passedLevel{PrefsKeys::playerNowPassGamelevelKey};
    StoredValue<PrefsKind::Flag> installRewarded{PrefsKeys::IsPlayerInstallReawad};
    StoredValue<PrefsKind::Text> savedIds{PrefsKeys::SaveIdListKey};

    // For this run only. The current bingo round's winnings: credits in cents, experience,
    // boxes, gems.
    std::int64_t getCoinForNowBureau = 0;
    int getXpForNowBureau = 0;
    int getBoxForNowBureau = 0;
    int getZhuanShiForNowBureau = 0;
    // The bingo level in play (1 video bingo, 2 the speed round); keys the level table.
    int gameNowPlayLevel = 0;
    int gameNowPlaySmallLevel = 0;
    TickText::Span canGetCoinsRewardTime{};
    TickText::Span canGetChipsRewardTime{};
    // Store links; start-up fills them from the settings file.
    std::string appMarketUrl;
    std::string appQuitReconmentAppUrl;
    // The world size of one local unit of the start-up object, measured at start-up.
    Vector3 localToWorldRate{1, 1, 1};
    // The bet-step index chosen on each bingo level in this run.
    std::map<int, int> palyerYaZhuData;
    // The video poker room in play.
    bool currentRoomIsVip = false;
    int VP_RoomIndex = -1;
    std::shared_ptr<PayoutConfig> PayoutConfigMode;
    // The head picture last loaded; the head-picture chooser replaces it.
    std::shared_ptr<const engine::Sprite> headPicSprite;
    // Refreshes the bingo top bar on screen, if one is.
    std::function<void()> refreshBingoTopBar;

    // The JSON read so far (PlayerJsonCaches.h).
    PlayerJsonCaches& JsonCaches() { return *jsonCaches; }

private:
    std::int64_t ReadBalance(const std::string& text);
    std::optional<std::int64_t> ParseBalance(std::string_view text);
    bool FirstReportOf(std::string_view text);

    StoredValue<PrefsKind::Text> balanceText{PrefsKeys::SavePlayerDollarCount};
    std::int64_t balance = 0;
    // The damaged balance text last reported, so a screen reading it every frame does not flood
    // the log.
    std::optional<std::string> reportedBalanceText;
    std::unique_ptr<PlayerJsonCaches> jsonCaches;
};
