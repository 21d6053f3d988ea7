#pragma once

#include "poker/legacy/screens/MutipBottomUICtrl.h"

class MulitSpritePukerGameMianUICtrl;

// The multi-strike bar: the multi-hand bar, whose win text also follows the round's win at each climb.
class MulitSpritBottomUiCtrl final : public MutipBottomUICtrl {
public:
    void InitUI() override;
    void OnInNextLevel(int level);

private:
    engine::Ref<MulitSpritePukerGameMianUICtrl> _mulitSpriteMainUICtrl;
};
