#include "monetisation/RegisterMonetisationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"

void RegisterMonetisationComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<BuyCoinAndDiamonShopUICtrl>("BuyCoinAndDiamonShopUICtrl");
}
