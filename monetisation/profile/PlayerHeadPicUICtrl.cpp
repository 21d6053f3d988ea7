/*
 * Opens the head-picture chooser through the UI manager and hands the caller's callback to the
 * chooser component found on the opened screen.
 */
#include "monetisation/profile/PlayerHeadPicUICtrl.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void PlayerHeadPicUICtrl::SelectHeadPic(SelectCallback callback) {
    UIManager::instance().OpenUI(
        &UIType::PlayerHeadPicUI, "PlayerHeadPicUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [callback](engine::Object* screen) {
            if (auto* chooser = screen->GetComponent<PlayerHeadPicUICtrl>()) {
                chooser->_onSelectHeadPic = callback;
            }
        }));
}
