#include "lobby/RegisterLobbyComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "lobby/PlayerLeveUpUICtrl.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/WelcomeUICtrl.h"

void RegisterLobbyComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<WelcomeUICtrl>("WelcomeUICtrl");
    registry.Register<VideoPokerDating>("VideoPokerDating");
    registry.Register<PlayerLeveUpUICtrl>("PlayerLeveUpUICtrl");
}
