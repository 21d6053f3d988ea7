/*
 * Opens the game once, keeps it running across inputs and tidies up between them. Open stores a
 * returning player's settings, loads the scene, waits for the lobby and notes the screens then
 * standing; CloseNewScreens later destroys whatever is not among those. Reopen repeats Open on an
 * emptied folder, without the registrations made in the constructor.
 */
#include "fuzz/support/GameStage.h"

#include "app/data/PrefsKeys.h"
#include "engine/core/Scene.h"
#include "engine/host/EngineComponents.h"
#include "engine/store/Prefs.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "game/GameSetup.h"
#include "platform/HouseAdNetwork.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr double frameTime = 1.0 / 60.0;

// A player who accepted the terms, refused adverts and finished every tutorial in an earlier
// run, so the lobby opens with nothing laid over it.
void StoreReturningPlayer() {
    PrefsKeys::isAcceptPrivateKey.Set(true);
    PrefsKeys::HouseAdsConsent.Set(static_cast<int>(HouseAdNetwork::Consent::Refused));
    for (const char* family : {"VideoPokers", "SpecialBingo", "VideoBingo"}) {
        PrefsKeys::LineKey.Set(family, true);
    }
    engine::Prefs::SetString(PrefsKeys::touritstGuideData.name, R"({"3":1})");
}

} // namespace

GameStage::GameStage() {
    QuietLog();
    engine::RegisterEngineComponents();
    SetUpGame();
    Open();
}

void GameStage::Reopen() {
    // The driver was built on the host's engine, so it goes before the host, and the host goes
    // before its data folder is emptied.
    lobbyScreens.clear();
    driver.reset();
    host.reset();
    data.Clear();
    Open();
}

void GameStage::Open() {
    engine::GameHost::Options options;
    options.dataFolder = data.Path();
    options.resourceDir = ORVANTA_RESOURCE_DIR;
    options.links = engine::OsServices::LinkMode::Record;
    auto opened = engine::GameHost::Open(std::move(options));
    Require(opened.status == engine::GameHost::OpenStatus::Opened, "the game opens on a fresh data folder");
    host = std::move(opened.host);
    driver = std::make_unique<engine::SceneDriver>(host->GetEngine());
    // Stored after the game opens and before its scene loads, so the scene starts with these
    // values in place.
    StoreReturningPlayer();
    Require(host->LoadScene("Scenes/Main"), "the game's scene loads");
    // The loading screen fills and closes within a few seconds.
    driver->Wait(4);
    // Whatever is open at this point counts as the lobby, so CloseNewScreens will leave it alone.
    for (std::size_t i = 0; i < UIRoot().ChildCount(); ++i) {
        lobbyScreens.emplace_back(UIRoot().Child(i));
    }
}

engine::Object& GameStage::UIRoot() {
    // Looked up at each call, since Reopen replaces the whole scene.
    engine::Object* root = Engine().GetScene().Root().Find("Canvas/UIRoot");
    Require(root != nullptr, "the game keeps its UI root");
    return *root;
}

void GameStage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine().Step(frameTime);
    }
}

void GameStage::CloseNewScreens() {
    engine::Object& root = UIRoot();
    bool closed = false;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Object* screen = root.Child(i);
        const engine::Ref<engine::Object> handle(screen);
        // Screens are matched by handle and not by position, since an input may open or close some
        // and shift the indexes.
        if (std::find(lobbyScreens.begin(), lobbyScreens.end(), handle) == lobbyScreens.end()) {
            Engine().GetScene().Destroy(screen);
            closed = true;
        }
    }
    if (closed) {
        Frames(1);
    }
}

} // namespace fuzz
