/*
 * Registers the start-up, loading, lobby, message-box and ad components with the global registry,
 * each under its class name. The effect components are added first through their own function,
 * which fills the same registry, so one call here covers both groups.
 */
#include "app/RegisterGameComponents.h"

#include "app/LoadUICtrl.h"
#include "app/MessageBoxCtrl.h"
#include "app/RegisterAppEffectComponents.h"
#include "app/StartMain.h"
#include "engine/resources/ComponentRegistry.h"
#include "lobby/PlayerLeveUpUICtrl.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/WelcomeUICtrl.h"
#include "monetisation/AdsSuperManager.h"

void RegisterGameComponents() {
    RegisterAppEffectComponents();
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<StartMain>("StartMain");
    registry.Register<LoadUICtrl>("LoadUICtrl");
    registry.Register<WelcomeUICtrl>("WelcomeUICtrl");
    registry.Register<VideoPokerDating>("VideoPokerDating");
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<MessageBoxCtrl>("MessageBoxCtrl");
    registry.Register<PlayerLeveUpUICtrl>("PlayerLeveUpUICtrl");
}
