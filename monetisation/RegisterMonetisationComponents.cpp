#include "monetisation/RegisterMonetisationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationDemoButton.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "platform/RegisterPlatformComponents.h"

void RegisterMonetisationComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<BuyCoinAndDiamonShopUICtrl>("BuyCoinAndDiamonShopUICtrl");
    registry.Register<MonetisationDemoButton>("MonetisationDemoButton");
    RegisterPlatformComponents();
}
