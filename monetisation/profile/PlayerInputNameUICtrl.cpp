/*
 * Opens the name input through the UI manager and, once the screen object is delivered, keeps the
 * caller's callback in its PlayerInputNameUICtrl component.
 */
#include "monetisation/profile/PlayerInputNameUICtrl.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void PlayerInputNameUICtrl::InputName(NameCallback onChangeName) {
    UIManager::instance().OpenUI(
        &UIType::VideoPukerInputNameUI, "PlayerInputNameUICtrl",
        UIManager::OpenCallback::Closure(nullptr, [onChangeName](engine::Object* screen) {
            if (auto* input = screen->GetComponent<PlayerInputNameUICtrl>()) {
                input->_onChangeName = onChangeName;
            }
        }));
}
