/*
 * Adds a win text and a button for the coin grid to the common bottom bar. The spin handlers run
 * the base bar's step first, then clear the win and lock the button on a round's first spin, and
 * show the win and unlock it at the end.
 */
#include "poker/legacy/screens/MutipBottomUICtrl.h"

#include "app/format/TextFormat.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/views/MulitPukerRulerUICtrl.h"

void MutipBottomUICtrl::ChildAwake() {
    _playsButton =
        engine::Ref<engine::Button>(engine::RequireComponent<engine::Button>(Owner(), "Plays", "button"));
    if (_playsButton) {
        _playsButton->onClick.Subscribe(
            engine::Callback<>::Bind(this, &MutipBottomUICtrl::OnClickPlaysButton));
    }
    _winText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(Owner(), "winText", "text"));
}

void MutipBottomUICtrl::OnClickPlaysButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    MulitPukerRulerUICtrl::ShowUI();
}

void MutipBottomUICtrl::InitUI() {
    PukerGameBottomUICtrl::InitUI();
    ShowWin(0);
    // The grid has to exist by now, since this is the only place that subscribes; otherwise the
    // bar does not follow its bet changes.
    if (MulitPukerRulerUICtrl* grid = MulitPukerRulerUICtrl::instance.Get()) {
        // ShowBet is a member of the base bar, so the object is cast to that type to match the
        // method pointer.
        grid->onChangeBet.Subscribe(engine::Callback<>::Bind(static_cast<PukerGameBottomUICtrl*>(this),
                                                             &PukerGameBottomUICtrl::ShowBet));
    }
}

void MutipBottomUICtrl::ShowWin(std::int64_t cents) {
    if (_winText) {
        _winText->text = TextFormat::GetMonoyString(cents, ',', 3);
    }
}

void MutipBottomUICtrl::OnPukerStartSpin(int times) {
    PukerGameBottomUICtrl::OnPukerStartSpin(times);
    if (times == 1) {
        ShowWin(0);
        // The coins are the stake's: the grid may not change them until the round is paid.
        if (_playsButton) {
            _playsButton->interactable = false;
        }
    }
}

void MutipBottomUICtrl::OnPukerEndSpin(int times) {
    PukerGameBottomUICtrl::OnPukerEndSpin(times);
    if (times == 2) {
        // Shows the final total for the round before the grid is opened to changes again.
        ShowWin(VideoPukerDataMannager::nowBreauceWinDollarCount);
        if (_playsButton) {
            _playsButton->interactable = true;
        }
    }
}
