/*
 * Runs the controls around the multi-hand table and keeps the choice of hand count consistent with
 * the round. The main screen's spin events lock and unlock the count button, and a click on it
 * stores the next choice, has the main screen change its hands and removes the old tips. The
 * choice is held in VideoPukerDataMannager as an index into lineCountValue, not as a number of
 * hands. Result tips are placed through the shared instance and collected so that they can be
 * cleared together.
 */
#include "poker/legacy/screens/MutiPokerToolUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConstString.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"

#include <spdlog/spdlog.h>

void MutiPokerToolUICtrl::DescribeFields(engine::FieldList<MutiPokerToolUICtrl>& fields) {
    fields.Field("tipTemplates", &MutiPokerToolUICtrl::tipTemplates);
}

void MutiPokerToolUICtrl::Awake() {
    instance = engine::Ref<MutiPokerToolUICtrl>(this);
    const engine::Object& root = Owner();
    if (auto* home = engine::RequireComponent<engine::Button>(root, "Home", "button")) {
        home->onClick.Subscribe(engine::Callback<>::Bind(this, &MutiPokerToolUICtrl::OnClickBackHome));
    }
    // Kept, unlike the home button, because the spin events switch it on and off later.
    _handLineCount = engine::Ref<engine::Button>(
        engine::RequireComponent<engine::Button>(root, "HandLineCount", "button"));
    if (_handLineCount) {
        _handLineCount->onClick.Subscribe(
            engine::Callback<>::Bind(this, &MutiPokerToolUICtrl::OnClickHandCount));
    }
    _handLineCountText = engine::Ref<engine::Text>(
        engine::RequireComponent<engine::Text>(root, "HandLineCount/NowCount", "text"));
    _typeTitleImage =
        engine::Ref<engine::Image>(engine::RequireComponent<engine::Image>(root, "TypeTitle", "image"));
    _tipTemp = engine::Ref<engine::Object>(engine::RequireChild(root, "Tips/TipTemp"));
}

void MutiPokerToolUICtrl::Start() {
    // The main screen is a component of the same object. InitUI runs even without it, since the
    // count and title come from shared data.
    _mainGameUiCtrl = engine::Ref<MutliPukerGameMainUICtrl>(Owner().GetComponent<MutliPukerGameMainUICtrl>());
    if (_mainGameUiCtrl) {
        _mainGameUiCtrl->onPukerStartSpin.Subscribe(
            engine::Callback<int>::Bind(this, &MutiPokerToolUICtrl::OnStart));
        _mainGameUiCtrl->onPukerEndSpin.Subscribe(
            engine::Callback<int>::Bind(this, &MutiPokerToolUICtrl::OnEnd));
    }
    InitUI();
}

void MutiPokerToolUICtrl::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void MutiPokerToolUICtrl::InitUI() {
    // k is a position in lineCountValue: k = 0 shows the first entry of that table, not zero
    // hands.
    const int k = VideoPukerDataMannager::mulitPukerNowPlayerLineCount();
    if (_handLineCountText) {
        _handLineCountText->text =
            std::to_string(VideoPukerDataMannager::lineCountValue[static_cast<size_t>(k)]);
    }
    if (_typeTitleImage) {
        // The title is found by game type and level: type 2 at level 1 gives the base path
        // followed by "2/1".
        const std::string path = std::string(AppConstString::videoPukerGameTypeTitlePath) +
                                 std::to_string(static_cast<int>(GameTypeMannager::gamePlayType)) + "/" +
                                 std::to_string(PlayerGlobalData::gameNowPlayLevel);
        // When no picture loads, the image keeps the one from the layout.
        if (auto title = engine::Engine::Current().GetResources().Load<engine::Sprite>(path)) {
            _typeTitleImage->sprite = std::move(title);
            // Has to follow the assignment, because the size is taken from the sprite now set.
            _typeTitleImage->SetNativeSize();
        }
    }
}

// The number of hands must not change while a round is being played, so the first spin locks the
// button and only the end event with 2 frees it in OnEnd.
void MutiPokerToolUICtrl::OnStart(int times) {
    if (times == 1 && _handLineCount) {
        _handLineCount->interactable = false;
    }
}

void MutiPokerToolUICtrl::OnEnd(int times) {
    if (times == 2 && _handLineCount) {
        _handLineCount->interactable = true;
    }
}

void MutiPokerToolUICtrl::OnClickHandCount() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Tests the phase as well as relying on the locked button, so a click that gets through
    // outside Ready changes nothing. Without a main screen the choice still moves on.
    if (_mainGameUiCtrl && _mainGameUiCtrl->Phase() != VideoPukerGameMainUICtrl::RoundPhase::Ready) {
        return;
    }
    // The remainder wraps the last entry to the first: in a table of three, index 2 gives 3 % 3 =
    // 0.
    const int next = (VideoPukerDataMannager::mulitPukerNowPlayerLineCount() + 1) %
                     static_cast<int>(VideoPukerDataMannager::lineCountValue.size());
    // Stored before ChangeSlavePukers, which is not passed the new choice.
    VideoPukerDataMannager::mulitPukerNowPlayerLineCount(next);
    if (_handLineCountText) {
        _handLineCountText->text =
            std::to_string(VideoPukerDataMannager::lineCountValue[static_cast<size_t>(next)]);
    }
    if (_mainGameUiCtrl) {
        _mainGameUiCtrl->ChangeSlavePukers();
    }
    // The old tips were placed for the previous arrangement of hands.
    ClearnTipItemObj();
}

// index chooses the template, so tips can differ between hand-count groups. An index outside the
// list, or a layout without the tip holder, is logged and shows nothing.
void MutiPokerToolUICtrl::ShowTips(engine::Vector2 pos, std::string_view tip, int index) {
    if (index < 0 || index >= static_cast<int>(tipTemplates.size()) || !_tipTemp) {
        spdlog::warn("The multi-hand screen has no tip template {}", index);
        return;
    }
    _allTempTipObject.Show(tipTemplates[static_cast<size_t>(index)], *_tipTemp, pos, tip);
}

// Public because the tips outlast the call that shows them, so whoever changes the hands has to
// remove them.
void MutiPokerToolUICtrl::ClearnTipItemObj() {
    _allTempTipObject.Clear();
}

void MutiPokerToolUICtrl::OnClickBackHome() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (_mainGameUiCtrl) {
        _mainGameUiCtrl->Leave();
    }
}
