/*
 * Fills the global component registry with one name for each advert and store component, and ends
 * by running the platform's own registration, so a single call covers both groups.
 */
#include "monetisation/RegisterMonetisationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationDemoButton.h"
#include "monetisation/ads/PointController.h"
#include "monetisation/ads/RestAdsUICtrl.h"
#include "monetisation/ads/RewardVideoBtn.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "monetisation/vip/VIPHintController.h"
#include "platform/RegisterPlatformComponents.h"

void RegisterMonetisationComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The string is the lookup key, not the class name: a class can be renamed while its string
    // stays, but a changed string no longer matches templates that use it.
    registry.Register<AdsSuperManager>("AdsSuperManager");
    registry.Register<BuyCoinAndDiamonShopUICtrl>("BuyCoinAndDiamonShopUICtrl");
    registry.Register<VIPHintController>("VIPHintController");
    registry.Register<MonetisationDemoButton>("MonetisationDemoButton");
    registry.Register<RewardVideoBtn>("RewardVideoBtn");
    registry.Register<PointController>("PointController");
    registry.Register<RestAdsUICtrl>("RestAdsUICtrl");
    RegisterPlatformComponents();
}
