#include "game/GameSetup.h"

#include "app/RegisterAppComponents.h"
#include "app/data/PlayerGlobalData.h"
#include "app/data/RewardMark.h"
#include "app/data/TimeHelper.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/LoadUICtrl.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/AppConstString.h"
#include "app/util/RandTools.h"
#include "app/util/ResourceManager.h"
#include "bingo/RegisterBingoComponents.h"
#include "bingo/shop/BingoShopUICtrl.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TextAsset.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "game/GameScriptSteps.h"
#include "game/StartMain.h"
#include "lobby/PlayerLeveUpUICtrl.h"
#include "lobby/RegisterLobbyComponents.h"
#include "lobby/VideoTopBarCtr.h"
#include "lobby/WelcomeUICtrl.h"
#include "lobby/catalogue/CatalogueRoom.h"
#include "lobby/catalogue/LevelMapUICtrl.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/RegisterMonetisationComponents.h"
#include "monetisation/SDKManager.h"
#include "monetisation/ads/RewardVideoBtn.h"
#include "monetisation/purchase/GrantedOrders.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "platform/HouseAdNetwork.h"
#include "platform/NativeEntry.h"
#include "platform/SandboxStore.h"
#include "platform/StandInPanels.h"
#include "poker/intcard/VideoPokerManager.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/RegisterPokerLegacyComponents.h"
#include "poker/table/RegisterPokerTableComponents.h"
#include "poker/table/round/GameManager.h"
#include "poker/table/superseded/SupersededTableLauncher.h"
#include "tutorials/ConnectGuideSeams.h"
#include "tutorials/RegisterTutorialsComponents.h"

#include <chrono>

#ifndef ORVANTA_VERSION
#define ORVANTA_VERSION "0.0.0"
#endif

namespace {

// A card picture of the older poker screens, over the engine's sprite.
class EngineCardSprite final : public PokerSprite {
public:
    explicit EngineCardSprite(std::shared_ptr<const engine::Sprite> sprite) : sprite(std::move(sprite)) {}
    std::string_view GetName() const override { return sprite->name; }

private:
    std::shared_ptr<const engine::Sprite> sprite;
};

// The desktop stand-ins of the phone's services answer through the bridge, open their panels
// under the UI root, ask consent once the terms are accepted and keep the answer in the store.
void ConnectStandIns() {
    NativeEntry::toApp = [](const std::string& message) { SDKManager::instance().AndroidToApp(message); };
    StandInPanels::parent = &UIManager::UIRoot;
    SandboxStore::grantOf = [](std::string_view orderId) {
        if (!GrantedOrders::Contains(orderId)) {
            return SandboxStore::Grant::None;
        }
        return GrantedOrders::IsStored() ? SandboxStore::Grant::Saved : SandboxStore::Grant::Unsaved;
    };
    HouseAdNetwork::readConsent = [] { return PrefsKeys::HouseAdsConsent.Get(); };
    HouseAdNetwork::writeConsent = [](int answer) { PrefsKeys::HouseAdsConsent.Set(answer); };
    HouseAdNetwork::mayAskConsent = [] { return PrefsKeys::isAcceptPrivateKey.Get(); };
}

// Credits granted outside the games are made first; a live top bar only shows them.
void ConnectGrantBars() {
    constexpr float countSeconds = 1.0f;
    StoreInAppPurchManager::showCoinsGranted = [](std::int64_t credits) {
        if (TopBarCtrl* bingo = TopBarCtrl::instance.Get()) {
            bingo->LerpAddCoinEffect(credits, countSeconds);
        }
        if (VideoTopBarCtr* lobby = VideoTopBarCtr::instance.Get()) {
            lobby->LerpAddCoinEffect(credits, countSeconds);
        }
    };
    // A watched video has credited already; the coins fly into the lobby's bar and it counts up.
    RewardVideoBtn::showRewardFlight = [](engine::Object& icon, engine::Object& parent,
                                          std::int64_t credits) {
        VideoTopBarCtr* lobby = VideoTopBarCtr::instance.Get();
        engine::Object* target = lobby != nullptr ? lobby->coinIcon.Get() : nullptr;
        if (target == nullptr) {
            return;
        }
        lobby->ShowCotiuneFlayObj(icon, icon.WorldPosition(), target->WorldPosition(), Vector3{1, 1, 1},
                                  RewardVideoBtn::flyingCoinSeconds, RewardVideoBtn::flyingCoinDelay,
                                  RewardVideoBtn::flyingCoins, {}, &parent);
        lobby->LerpAddCoinEffect(credits, RewardVideoBtn::countUpSeconds);
    };
    StoreInAppPurchManager::showGemsGranted = [](int gems) {
        if (TopBarCtrl* bingo = TopBarCtrl::instance.Get()) {
            bingo->LerpAddGemsEffect(static_cast<float>(gems), countSeconds);
        }
    };
    // VIP restored by the lobby's store query arrives after the lobby was drawn.
    StoreInAppPurchManager::showVipGranted = [] {
        if (LevelMapUICtrl* catalogue = LevelMapUICtrl::instance.Get()) {
            catalogue->ShowLocks();
        }
        if (VideoTopBarCtr* lobby = VideoTopBarCtr::instance.Get()) {
            lobby->ShowVipMark();
        }
    };
}

// The shell's screens reach the lobby's terms gate and the adverts service through the game.
void ConnectShell() {
    LoadUICtrl::showTerms = &WelcomeUICtrl::Show;
    GameTypeMannager::interstitialAd.canShow = [] { return AdsSuperManager::instance().canShowAds(); };
    GameTypeMannager::interstitialAd.show = [](engine::Callback<> onWillShow) {
        AdsSuperManager::instance().ShowInterAd(std::move(onWillShow), {});
    };
}

void ConnectSeams() {
    ConnectStandIns();
    ConnectGrantBars();
    ConnectShell();
    // The games ask the tutorials for their steps and panels through seams of their own floors.
    ConnectGuideSeams();
    // The lobby's level-up popup counts its gems in on the bingo top bar that is up.
    TopBarCtrl::connectLevelUpGems = [](TopBarCtrl& bar) {
        PlayerLeveUpUICtrl::lerpAddGemsOnTopBar = engine::Callback<int>::Closure(
            &bar, [&bar](int gems) { bar.LerpAddGemsEffect(static_cast<float>(gems), 1); });
    };
    // The level check in the player data opens the lobby's popup.
    PlayerGlobalData::showPlayerLevelUpUI = &PlayerLeveUpUICtrl::ShowPlayerLevelUpUI;
    // Bingo power-up packs bought in the store are credited by the bingo shop.
    StoreInAppPurchManager::grantBingoPack = &BingoTime::BingoShopUICtrl::PurchaseSuccess;
    // The older poker engine keeps its settings in the store and loads cards as sprites.
    VideoPukerDataMannager::settingReader = [](std::string_view key, int defaultValue) {
        return engine::Prefs::GetInt(key, defaultValue);
    };
    VideoPukerDataMannager::settingWriter = [](std::string_view key, int value) {
        engine::Prefs::SetInt(key, value);
    };
    // The older screens read their rules file as a text resource and deal from the game's generator.
    // Unreadable, the file counts as missing; it is tried here so that the warning names the file
    // and where reading stopped.
    VideoPukerDataMannager::rulersReader = []() -> std::optional<std::string> {
        const std::string_view path = AppConstString::videoRulersConfigPath;
        const auto asset = engine::Engine::Current().GetResources().Load<engine::TextAsset>(path);
        if (!asset || !engine::Json::Parse(asset->text, "The poker rules " + std::string(path),
                                           "they count as missing")) {
            return std::nullopt;
        }
        return asset->text;
    };
    VideoPukerRewardManarger::randomBelow = [](std::uint64_t bound) {
        return engine::Random::Default().Below(bound);
    };
    VideoPokerManager::assetLoader = [](std::string_view path,
                                        std::string_view bundle) -> std::shared_ptr<const PokerSprite> {
        auto sprite = ResourceManager::instance().LoadAsset<engine::Sprite>(bundle, path);
        return sprite ? std::make_shared<EngineCardSprite>(std::move(sprite)) : nullptr;
    };
    // The table's round engine keeps its settings in the store and shuffles with the game's
    // seedable generator, so a run with --seed deals the same cards.
    GameManager::settingReader = [](std::string_view key, int defaultValue) {
        return engine::Prefs::GetInt(key, defaultValue);
    };
    GameManager::settingWriter = [](std::string_view key, int value) { engine::Prefs::SetInt(key, value); };
    GameManager::randomBelow = [](std::uint64_t bound) { return engine::Random::Default().Below(bound); };
    // The developer scene of the earlier table chooses its room as the lobby does.
    SupersededTableLauncher::chooseRoom = &CatalogueRoom::Choose;
}

// A seeded run's wall clock starts at one fixed moment and runs with the game's own unscaled
// time, which a headless run steps at a fixed rate: install dates, bonus timers and the rounds'
// clocks replay with the draws.
TimeHelper::Reading SeededWallClock() {
    static const TimeHelper::Moment start = *TimeHelper::Parse(seededRunStart);
    // Rounded: the game's time is a sum of frame steps, a hair short of whole seconds.
    const auto ran =
        std::chrono::round<TimeHelper::Ticks>(std::chrono::duration<double>(engine::Time::UnscaledNow()));
    return {start + ran, std::chrono::seconds{0}, ran};
}

// Under --seed, what would still differ between two runs is drawn from the seed too: the
// cryptographic draws, the store's order numbers and the wall clock.
void ReplayFromSeed(std::uint64_t seed) {
    RandTools::UseSeed(seed);
    SandboxStore::UseSeed(seed);
    TimeHelper::SetClock(SeededWallClock);
}

} // namespace

void SetUpGame() {
    RegisterAppComponents();
    engine::ComponentRegistry::Global().Register<StartMain>("StartMain");
    RewardMark::StartRun();
    RegisterLobbyComponents();
    StartLobbyRun();
    RegisterMonetisationComponents();
    RegisterPokerTableComponents();
    RegisterBingoComponents();
    RegisterTutorialsComponents();
    StartTutorialsRun();
    RegisterPokerLegacyComponents();
    ConnectSeams();
}

engine::ProgramHooks GameProgramHooks() {
    engine::ProgramHooks hooks;
    hooks.productName = "Orvanta";
    hooks.description = "Orvanta: video poker and bingo";
    hooks.folderName = "orvanta";
    hooks.version = ORVANTA_VERSION;
    hooks.seeded = ReplayFromSeed;
    hooks.setUp = SetUpGame;
    hooks.addScriptSteps = AddGameScriptSteps;
    // Without its lobby the game shows nothing to play.
    hooks.requiredTemplates = {UIType::VPMainPage.prefabName};
    return hooks;
}
