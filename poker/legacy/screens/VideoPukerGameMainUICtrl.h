#pragma once

#include "app/guide/ITouristGuide.h"
#include "app/screens/GameAsset.h"
#include "app/util/SchudleManger.h"
#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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
    virtual bool CanLeave() const;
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
    // The row being dealt, drawn and paid: the main row here.
    virtual int PlayLine() const { return 0; }
    PukerListCtrl* PlayRow() const;
    // Binds a row's code requests and hold reports to this screen's (overridden) handlers.
    void BindRow(PukerListCtrl& row);
    // Takes the stake, fills the shoe and deals the row in play.
    void Deal();
    // Five new cards on the row in play, face up one every interval; then it waits for holds.
    void DealLine();
    void Draw();
    // The row in play's open cards drawn from the shoe and turned; then the draw is paid.
    void DrawLine();
    void DoPukerShowFaceFish1();
    void DelayShowFace();
    // Pays the drawn round.
    virtual void DoPukerShowFaceFish();
    void EndRound();
    // After the delay in `seconds`, or at once for none; the call dies with this screen.
    template <class Self> void After(double seconds, void (Self::*step)()) {
        auto* self = static_cast<Self*>(this);
        if (seconds <= 0) {
            (self->*step)();
            return;
        }
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(self, step), seconds);
    }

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
