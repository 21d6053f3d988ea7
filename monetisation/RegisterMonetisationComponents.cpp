#include "monetisation/RegisterMonetisationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationDemoButton.h"
#include "monetisation/profile/PlayerHeadPicUICtrl.h"
#include "monetisation/profile/PlayerInputNameUICtrl.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "monetisation/vip/VIPHintController.h"
#include "platform/RegisterPlatformComponents.h"

void RegisterMonetisationComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<BuyCoinAndDiamonShopUICtrl>("BuyCoinAndDiamonShopUICtrl");
    registry.Register<VIPHintController>("VIPHintController");
    registry.Register<PlayerHeadPicUICtrl>("PlayerHeadPicUICtrl");
    registry.Register<PlayerInputNameUICtrl>("PlayerInputNameUICtrl");
    registry.Register<MonetisationDemoButton>("MonetisationDemoButton");
    RegisterPlatformComponents();
}
