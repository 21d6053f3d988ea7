#pragma once

#include "app/startup/GameChannel.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The start-up object of the scene: configures the run, starts the services, counts the run,
// shows the loading screen behind the terms gate, opens the lobby page under it and, when the
// bar is full, runs the lobby's start actions and closes the loading screen.
class StartMain final : public engine::Component {
public:
    // Build configuration, read from the settings file at creation.
    bool ClearData = false;
    bool testGuide = false;
    bool isCutAdsStartShow = true;
    GameChannel Channel = GameChannel::Amazon;

    bool LoadWithAdsCheck() const;
    void OnLoadinBack();

protected:
    void Awake() override;
    void Start() override;

private:
    void GivePlayerTheStoreLinks();
    void InitGameMust();
    engine::Routine StartGame();
    engine::Routine DoStartLoadingEnd();
};
