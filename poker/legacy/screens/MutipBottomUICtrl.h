#pragma once

#include "poker/legacy/views/PukerGameBottomUICtrl.h"

// The multi-hand bar: the legacy bar with the round's win and the paytable grid's button.
class MutipBottomUICtrl : public PukerGameBottomUICtrl {
public:
    void OnClickPlaysButton();

    void ChildAwake() override;
    void InitUI() override;
    void OnPukerStartSpin(int times) override;
    void OnPukerEndSpin(int times) override;

protected:
    void ShowWin(std::int64_t cents);

private:
    engine::Ref<engine::Button> _playsButton;
    engine::Ref<engine::Text> _winText;
};
