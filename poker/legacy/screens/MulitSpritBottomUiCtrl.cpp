/*
 * Keeps the bar's win text in step with the climb by showing the round's running win each time
 * another level is dealt.
 */
#include "poker/legacy/screens/MulitSpritBottomUiCtrl.h"

#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"

void MulitSpritBottomUiCtrl::InitUI() {
    MutipBottomUICtrl::InitUI();
    _mulitSpriteMainUICtrl = engine::Ref<MulitSpritePukerGameMianUICtrl>(
        dynamic_cast<MulitSpritePukerGameMianUICtrl*>(VideoPukerGameMainUICtrl::instance.Get()));
    // Null when the screen in play is not the multi-strike one; nothing is subscribed then.
    if (_mulitSpriteMainUICtrl) {
        _mulitSpriteMainUICtrl->onInNextLevel.Subscribe(
            engine::Callback<int>::Bind(this, &MulitSpritBottomUiCtrl::OnInNextLevel));
    }
}

void MulitSpritBottomUiCtrl::OnInNextLevel(int /*level*/) {
    ShowWin(VideoPukerDataMannager::nowBreauceWinDollarCount);
}
