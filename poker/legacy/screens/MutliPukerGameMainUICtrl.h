#pragma once

#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"

#include <vector>

class PukerCtrl;

// The older multi-hand screen: one main hand and a group of 4, 6 or 8 slave rows (5, 7 or 9 hands),
// all dealt from one shoe. Holds on the main hand are mirrored face up onto the slave rows; the draw
// fills every open card of every row.
class MutliPukerGameMainUICtrl final : public VideoPukerGameMainUICtrl {
public:
    static const GameAsset MultiHand;

    std::vector<engine::Ref<PukerListCtrl>> _nowUseSlaveLineCtrls;

    const GameAsset& ScreenAsset() const override { return MultiHand; }
    int Hands() const;
    std::int64_t Stake() const override;

    void ChangeSlavePukers();
    void ResetSalvePukersState();

    void ChildAwake() override;
    void InitGameMain() override;
    void Spin() override;
    bool CheckCanSpin() override;
    float GetIntervalTime() override;
    void OnPukerSelectStateChnage(PukerListCtrl* listCtrl, int index) override;

private:
    void OnStartClearTips(int times);
    void MultiDraw();
    void ShowAllPukerFace2();
    void ShowAllPukerFace();
    void RevealNext();
    void DoShowFaceFinshThing();
    void MutlityCaculatReward();

    engine::Ref<engine::Object> _slavePukes;
    std::vector<engine::Ref<PukerCtrl>> revealQueue;
    size_t revealed = 0;
};
