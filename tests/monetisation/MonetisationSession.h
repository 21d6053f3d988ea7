#pragma once

#include "app/data/PrefsKeys.h"
#include "engine/core/Scene.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "platform/HouseAdNetwork.h"
#include "platform/SandboxStore.h"
#include "support/GameSession.h"

#include <string>

namespace monetisation_testing {

using engine::testing::GameSession;
using engine::testing::TempFolder;

inline void ExpectPasses(const engine::StepResult& step) {
    EXPECT_TRUE(step.ok) << step.message;
}

// The game from a fresh data folder past its terms gate, the consent answered as the player
// would, and the loading screen gone; the store connected as the lobby's start actions do.
class MonetisationSession {
public:
    explicit MonetisationSession(const std::filesystem::path& data, bool allowAdverts = true)
        : game(data, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, true) {
        auto& player = game.player();
        player.Wait(0.1);
        if (!PrefsKeys::isAcceptPrivateKey.Get()) {
            ExpectPasses(player.Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
        }
        player.Wait(3);
        if (HouseAdNetwork::instance().ConsentFormOpen()) {
            ExpectPasses(player.Click(std::string("Canvas/UIRoot/ConsentForm/Content/") +
                                      (allowAdverts ? "Allow" : "Refuse")));
        }
        StoreInAppPurchManager::instance().Init();
        player.Wait(1);
    }

    engine::SceneDriver& player() { return game.player(); }
    engine::Engine& engine() { return game.engine(); }
    template <class T> T* Find() { return game.engine().GetScene().FindComponent<T>(); }

    GameSession game;
};

} // namespace monetisation_testing
