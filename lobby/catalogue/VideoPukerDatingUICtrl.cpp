/*
 * Wires each button in the level list to one click handler, which turns the child's position into
 * a game type and opens the lobby page. The tutorial hooks share that handler, so ending guide
 * step 1 acts like a press on the second button.
 */
#include "lobby/catalogue/VideoPukerDatingUICtrl.h"

#include "app/guide/TouristGuideSeam.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyParts.h"

void VideoPukerDatingUICtrl::Awake() {
    instance = engine::Ref<VideoPukerDatingUICtrl>(this);
    InitGameSelect();
}

void VideoPukerDatingUICtrl::InitGameSelect() {
    const engine::Object* list = engine::RequireChild(Owner(), "Content/LevelContent/LevelList");
    if (list == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        if (auto* button = list->Child(i)->GetComponent<engine::Button>()) {
            // The number is the child's place in the list, so a child without a button still uses
            // one up.
            const int index = static_cast<int>(i);
            button->onClick.Subscribe(
                engine::Callback<>::Closure(this, [this, index] { OnClickGameTypeButton(index); }));
        }
    }
}

void VideoPukerDatingUICtrl::OnClickGameTypeButton(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Buttons count from 0 and game types from 1: index 1 selects type 2.
    GameTypeMannager::gamePlayType = static_cast<GamePalyType>(index + 1);
    GameTypeMannager::instance().OpenDating(false, {});
}

void VideoPukerDatingUICtrl::StartTouristGuide() {
    TouristGuideSeam::ToristGuide(4, *this);
}

void VideoPukerDatingUICtrl::StartGuide(int /*index*/) {}

void VideoPukerDatingUICtrl::EndGuide(int index) {
    if (index == 1) {
        OnClickGameTypeButton(1);
    } else if (index == 4) {
        TouristGuideSeam::ToristGuide(1, *this);
    }
}
