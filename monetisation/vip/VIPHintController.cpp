#include "monetisation/vip/VIPHintController.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void VIPHintController::ShowVipHint(engine::Callback<> onBuySussess) {
    UIManager::instance().OpenUI(
        &UIType::VIPHint, "VIPHintController",
        UIManager::OpenCallback::Closure(nullptr, [onBuySussess](engine::Object* screen) {
            if (auto* hint = screen->GetComponent<VIPHintController>()) {
                hint->_onBuySussess = onBuySussess;
            }
        }));
}
