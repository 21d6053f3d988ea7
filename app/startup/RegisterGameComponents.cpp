/*
 * Fills the global component registry, pairing each type with the name it is looked up by. The
 * effect components are added through their own function, the remaining ones directly here.
 */
#include "app/startup/RegisterGameComponents.h"

#include "app/effects/RegisterAppEffectComponents.h"
#include "app/screens/LoadUICtrl.h"
#include "app/screens/MessageBoxCtrl.h"
#include "app/startup/StartMain.h"
#include "engine/resources/ComponentRegistry.h"
#include "lobby/PlayerLeveUpUICtrl.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/WelcomeUICtrl.h"
#include "monetisation/AdsSuperManager.h"

void RegisterGameComponents() {
    RegisterAppEffectComponents();
    auto& registry = engine::ComponentRegistry::Global();
    // The text is independent of the C++ type: renaming a class does not change it, and editing it
    // changes the name templates must use.
    registry.Register<StartMain>("StartMain");
    registry.Register<LoadUICtrl>("LoadUICtrl");
    registry.Register<WelcomeUICtrl>("WelcomeUICtrl");
    registry.Register<VideoPokerDating>("VideoPokerDating");
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<MessageBoxCtrl>("MessageBoxCtrl");
    registry.Register<PlayerLeveUpUICtrl>("PlayerLeveUpUICtrl");
}
