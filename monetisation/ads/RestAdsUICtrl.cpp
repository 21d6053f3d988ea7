/*
 * Opens the rest-ads panel through the UI manager and, once the screen object is delivered, stores
 * the caller's callback in the panel's onOverShow.
 */
#include "monetisation/ads/RestAdsUICtrl.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void RestAdsUICtrl::ShowRestAdsUICtrl(engine::Callback<> callback) {
    UIManager::instance().OpenUI(
        &UIType::RestAdsUICtrl, "RestAdsUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [callback](engine::Object* screen) {
            if (auto* panel = screen->GetComponent<RestAdsUICtrl>()) {
                panel->onOverShow = callback;
            }
        }));
}
