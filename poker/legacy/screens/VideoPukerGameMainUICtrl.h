#pragma once

#include "app/screens/GameAsset.h"
#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tutorials/ITouristGuide.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Object;
}
class PukerListCtrl;
class VideoPukerRewardManarger;

// The older single-hand video poker screen on integer card codes: deal, hold, draw, pay with the
// level bonus, the repeatable double-up and the big-win popup. The multi-hand and multi-strike
// screens derive from it. Its timed steps are bound to it, so they die with the screen.
class VideoPukerGameMainUICtrl : public engine::Component, public ITouristGuide {
public:
    // Where a round stands; the deal button acts only in Ready (a deal) and Dealt (the draw).
    enum class RoundPhase { Ready, Dealing, Dealt, Drawing, Settling, Climbing, Doubling };

    static inline engine::Ref<VideoPukerGameMainUICtrl> instance;
    static const GameAsset SingleHand;
    // The hands the tutorial's steps deal and draw.
    static constexpr std::array<int, 5> GuideDealHand{11, 63, 12, 71, 133};
    static constexpr std::array<int, 5> GuideDrawHand{11, 52, 12, 124, 83};

    std::vector<engine::Ref<PukerListCtrl>> lineCtrls;
    engine::Ref<engine::Object> _pukerLists;
    engine::Event<int> onPukerStartSpin;
    engine::Event<int> onPukerEndSpin;
    engine::Event<> onPukerDoubleStart;
    engine::Event<bool> onPukerDoubleEnd;
    engine::Event<> onPlayerDataUpdate;
    int _nowSpinTimesState = 0;
    int _nowDoubleTimes = 0;

    RoundPhase Phase() const { return phase; }
    // Back and Home leave only between rounds or before the draw; the stake of a dealt hand is lost.
    bool CanLeave() const;
    // To the lobby, closing this screen's own entry.
    void Leave();
    bool CanDouble() const { return phase == RoundPhase::Ready && doubleAvailable; }
    const std::shared_ptr<VideoPukerRewardManarger>& Rules() const { return _mRwardManager; }
    // The entry this screen is opened and closed by.
    virtual const GameAsset& ScreenAsset() const { return SingleHand; }

    // ITouristGuide
    void StartGuide(int index) override;
    void EndGuide(int index) override;

    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    virtual void InitGameMain();
    virtual void Spin();
    virtual bool CheckCanSpin();
    virtual void DoSpinBeforThing();
    virtual float GetIntervalTime();
    virtual void ShowWInTip(engine::Callback<> callback);
    virtual void CaculatReward();
    virtual int OnPukerNeedChangePukerNumer(PukerListCtrl& pukerList, int pukerId);
    virtual void OnPukerSelectStateChnage(PukerListCtrl* listCtrl, int index);

    void RestPukersState(int index);
    void SetPukersCanSelect(bool canSelect);
    void RestPukersNumber(int index);
    void PukersShowFace(float speed, float deley, int index);
    float GetWaitTime(int index);
    void SetPukerShowBackOrFace(bool isBack);
    void PukersShowBack();
    void CallPlayerDataUpdate();
    void ShowDouble();
    void SetPukerCanSelectByRange(int lineIndex, int a, int b, bool isCanSelect, bool isHideenMark);
    void ShowOtherRewardTip();
    void RestDounbePukerNumber();
    void OnSpinStart(int times);
    void OnPukerDoubleEnd(bool isWin);
    void DoDoublePukerSelect(PukerListCtrl* listCtrl, int index);
    // The cents the next deal costs.
    virtual std::int64_t Stake() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetPhase(RoundPhase value) { phase = value; }
    PukerListCtrl* MainRow() const;
    // Binds a row's code requests and hold reports to this screen's (overridden) handlers.
    void BindRow(PukerListCtrl& row);
    void Deal();
    void Draw();
    void DoPukerShowFaceFish1();
    void DelayShowFace();
    void DoPukerShowFaceFish();
    void EndRound();
    // After the delay in `seconds`, or at once for none.
    void After(double seconds, void (VideoPukerGameMainUICtrl::*step)());

    std::shared_ptr<VideoPukerRewardManarger> _mRwardManager;
    bool doubleAvailable = false;

private:
    void ShowDoubleDealer();
    void RevealDoubleRest();
    void FinishDouble();
    void OpenWinTip();
    void CloseOwnScreen();
    void GuideDealt();
    void ContinueGuide();

    RoundPhase phase = RoundPhase::Ready;
    int doublePick = -1;
    int pendingTip = 0;
    engine::Callback<> pendingTipCallback;
};
