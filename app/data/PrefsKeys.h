#pragma once

#include "app/data/PrefsKey.h"
#include "app/data/PrefsSuffixKey.h"

#include <string_view>

// Every key of the preference store, each named once here with its kind and the value a read of
// a missing key gives; every accessor reads and writes through these. Key names are exact and
// case-sensitive. One picture file lies beside the store: "headPic.png" in the data folder.
class PrefsKeys final {
public:
    using IntKey = PrefsKey<PrefsKind::Int>;
    using FloatKey = PrefsKey<PrefsKind::Float>;
    using TextKey = PrefsKey<PrefsKind::Text>;
    using FlagKey = PrefsKey<PrefsKind::Flag>;
    using TickKey = PrefsKey<PrefsKind::TickText>;
    using JsonKey = PrefsKey<PrefsKind::JsonText>;
    using IntSuffixKey = PrefsSuffixKey<PrefsKind::Int>;
    using FlagSuffixKey = PrefsSuffixKey<PrefsKind::Flag>;

    PrefsKeys() = delete;

    // Player data.
    // The credit balance in cents, as the shortest decimal text that reads back exactly.
    static constexpr TextKey SavePlayerDollarCount{"SavePlayerDollarCount", "5000"};
    static constexpr IntKey PlayerDiamonCount{"PlayerDiamonCount", 20};
    static constexpr IntKey PlayerCurrentLevel{"PlayerCurrentLevel", 1};
    // Experience inside the current level.
    static constexpr IntKey PlayerXpNumber{"PlayerXpNumber", 0};
    // VIP membership: unlike a flag, any value other than 0 means member.
    static constexpr IntKey PlayerVipLevel{"PlayerVipLevel", 0};
    static constexpr TextKey PlayerNameString{"PlayerNameString", ""};
    // A built-in head picture's number, or "-1" for the photo beside the store.
    static constexpr TextKey playerHeadPicUseIndex{"playerHeadPicUseIndex", "1"};
    // Application starts.
    static constexpr IntKey playerPalyBingoTimeTimes{"playerPalyBingoTimeTimes", 0};
    // Video poker deals.
    static constexpr IntKey PlayerNowPlayThisGameTimes{"PlayerNowPlayThisGameTimes", 0};
    // Bingo rounds started from the bet screen.
    static constexpr IntKey playerNowSpinTimeKey{"playerNowSpinTimeKey", 0};
    // Bingo round screens opened, both modes.
    static constexpr IntKey playerPlayCurrentLevelTimes{"playerPlayCurrentLevelTimes", 0};
    static constexpr TickKey playerInstallAppTime{"playerInstallAppTime", PrefsTickDefault::Absent};
    static constexpr TickKey PlayerLastGetCoinsRewardTime{"PlayerLastGetCoinsRewardTime",
                                                          PrefsTickDefault::NowOnFirstRead};
    static constexpr TickKey PlayerLastChipsRewardTime{"PlayerLastChipsRewardTime",
                                                       PrefsTickDefault::NowOnFirstRead};
    // Seconds of the zone's offset from UTC when each bonus moment above was stored; a store
    // without them reads those moments in the current zone.
    static constexpr IntKey PlayerLastGetCoinsRewardTimeOffset{"PlayerLastGetCoinsRewardTimeOffset", 0};
    static constexpr IntKey PlayerLastChipsRewardTimeOffset{"PlayerLastChipsRewardTimeOffset", 0};
    // Rate prompt: 0 never answered, 1 went to the store page, 2 refused, 3 later.
    static constexpr IntKey PlayerGameRateState{"PlayerGameRateState", 0};
    // The player level when the rate prompt was put off.
    static constexpr IntKey playerGameRateLastKey{"playerGameRateLastKey", 0};
    // A purchase has been made, so adverts are off.
    static constexpr FlagKey PlayerBuyRemoveAd{"PlayerBuyRemoveAd", false};
    static constexpr FlagKey OpenNotificKey{"OpenNotificKey", true};
    // Terms and privacy accepted.
    static constexpr FlagKey isAcceptPrivateKey{"isAcceptPrivateKey", false};
    // Index into the hand counts {1, 3, 5, 10, 25, 50}; 2 is 5 hands.
    static constexpr IntKey LastHandCountKey{"LastHandCountKey", 2};
    static constexpr IntKey LastPageIddatakey{"LastPageIddatakey", 0};
    // Catalogue scroll position, 0 to 1; every write also flushes the store.
    static constexpr FloatKey LevelMapLastPosKey{"LevelMapLastPosKey", 0.0F};
    // Catalogue level - 1 of the room last chosen; -1 before any.
    static constexpr IntKey LastSelectLevelKey{"LastSelectLevelKey", -1};
    static constexpr FlagKey PlayerSetSoundEffect{"PlayerSetSoundEffect", true};
    static constexpr FlagKey PlayerSetBackgroundMusic{"PlayerSetBackgroundMusic", true};
    // Kept for stores that hold them; nothing reads or writes them while the game plays.
    static constexpr IntKey playerNowPassGamelevelKey{"playerNowPassGamelevelKey", 1};
    static constexpr FlagKey IsPlayerInstallReawad{"IsPlayerInstallReawad", false};
    // Ids, each followed by "_".
    static constexpr TextKey SaveIdListKey{"SaveIdListKey", "_"};
    // A name without an accessor.
    static constexpr std::string_view PlayerLastGetSpecitBounsTime = "PlayerLastGetSpecitBounsTime";

    // Video poker table and the older video poker screens.
    // Coins bet per hand, 1 to 5.
    static constexpr IntKey totalBetMultiKey{"totalBetMultiKey", 1};
    // Prefix: a paytable's title. Index of its denomination step.
    static constexpr IntSuffixKey betIndexKey{"betIndexKey", 1};
    // Deal speed 1 to 5.
    static constexpr IntKey LastSpeedValueKey{"LastSpeedValueKey", 4};
    // Index into the older multi-hand screen's line counts {5, 7, 9}.
    static constexpr IntKey mulitPukerNowPlayerLineCountkey{"mulitPukerNowPlayerLineCountkey", 0};

    // Bingo.
    // Prefix: a game family. Index into the card counts {1, 2, 4, 6}.
    static constexpr IntSuffixKey playerLastCardCountIndex{"playerLastCardCountIndex", 1};
    // Video bingo cards dealt, and those chosen to win; both return to 0 past 60000.
    static constexpr IntKey playTotalCardCountKey{"playTotalCardCountKey", 0};
    static constexpr IntKey playRewardCardCountKey{"playRewardCardCountKey", 0};
    // Video bingo call speed 1 to 4.
    static constexpr IntKey systemyCallNumberSpeedLevel{"systemyCallNumberSpeedLevel", 2};
    static constexpr FlagKey vdioBingoIsAutoSelectNumberKey{"vdioBingoIsAutoSelectNumberKey", false};
    // The game family in play when the power-up shop last opened.
    static constexpr IntKey LastBingoShopType_Key{"LastBingoShopType_Key", 1};
    // Only its presence counts: written 1 once the timer hint hand is dismissed.
    static constexpr IntKey vdioBingoShowTipHand{"vdioBingoShowTipHand", 0};
    // Stock of each power-up; its owner supplies the starting stock when the text is empty.
    static constexpr JsonKey PlayerGameToolsDataKey{"PlayerGameToolsDataKey", ""};
    // Per bingo level: jackpot, bonus pool, pool gems and the pool's first-gem moment.
    static constexpr JsonKey gameDataBigJiangData{"gameDataBigJiangData", ""};
    // Per-level stores of a bonus-pool counter that nothing creates.
    static constexpr JsonKey PlayerGameCoinForDiamonkey{"PlayerGameCoinForDiamonkey", ""};
    static constexpr JsonKey PlayerGetFirstGetGameDiamonTimeKey{"PlayerGetFirstGetGameDiamonTimeKey", ""};
    static constexpr JsonKey playerGameDiamonCountkey{"playerGameDiamonCountkey", ""};
    // A name that nothing uses.
    static constexpr std::string_view bingoPlayerLastCardCountKey = "bingoPlayerLastCardCountKey";

    // Purchases and adverts.
    // Ids of the store orders already granted, newest last: a compact JSON list of texts.
    static constexpr TextKey GrantedPurchaseOrders{"GrantedPurchaseOrders", "[]"};
    // The advert consent: 0 not asked yet, 1 allowed, 2 refused.
    static constexpr IntKey HouseAdsConsent{"HouseAdsConsent", 0};

    // Tutorials.
    // State of each older-style guide, by guide index.
    static constexpr JsonKey touritstGuideData{"touritstGuideData", ""};
    // Prefix: a game family. Its tutorial line is finished.
    static constexpr FlagSuffixKey LineKey{"LineKey", false};

    // Kept for stores that hold them; only code that never runs uses them.
    // Install records of other applications: package name, "$", tick text; joined by "&".
    static constexpr TextKey appInstallInfoData{"appInstallInfoData", ""};
    static constexpr TickKey RewardManaerLastRewardTime{"RewardManaerLastRewardTime",
                                                        PrefsTickDefault::Absent};
    // Dates in the round-trip text form, under the names of the time helper's kinds.
    static constexpr TextKey Intall_Self_Time{"Intall_Self_Time", ""};
    static constexpr TextKey watchVideoAds{"watchVideoAds", ""};
    static constexpr TextKey shareDay{"shareDay", ""};
    static constexpr TextKey shareWeek{"shareWeek", ""};
};
