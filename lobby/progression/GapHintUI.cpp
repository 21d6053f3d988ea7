/*
 * Opens the popup and hands both callbacks to its component when the screen is delivered; a screen
 * without that component gets neither, and nothing is called from here.
 */
#include "lobby/progression/GapHintUI.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

void GapHintUI::ShowRestAdsUICtrl(engine::Callback<> onWillOverShow, engine::Callback<> onOverShow) {
    UIManager::instance().OpenUI(
        &UIType::GapHintUI, "GapHintUI",
        UIManager::OpenCallback::Closure(nullptr, [onWillOverShow, onOverShow](engine::Object* screen) {
            if (auto* hint = screen->GetComponent<GapHintUI>()) {
                hint->onWillOverShow = onWillOverShow;
                hint->onOverShow = onOverShow;
            }
        }));
}
