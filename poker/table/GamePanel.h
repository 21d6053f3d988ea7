#pragma once

#include "app/guide/ITouristGuide.h"
#include "engine/callback/Callback.h"
#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "poker/rules/Card.h"
#include "poker/table/PlayerWallet.h"
#include "poker/table/VPGameModeType.h"
#include "poker/table/round/GameManager.h"

#include <memory>
#include <span>
#include <vector>

class PokerListCtrl;
class UIPoker;

// The video poker table: owns the round and runs its deal, hold, draw, pay and double-up with
// their timing against the player's wallet, tells the rows what to show, and raises the table's
// events for the control bar. Its phases are routines it hosts, so they die with the screen.
class GamePanel final : public engine::Component, public ITouristGuide {
public:
    using CardPtr = std::shared_ptr<const Card>;
    // Where a round stands; a press of the deal/draw button acts only in Ready, Holding and Paid.
    enum class RoundPhase { Ready, Dealing, Holding, Drawing, Paid, Double };

    static inline engine::Ref<GamePanel> instance;
    // The tutorial's forced deal: Ace of hearts, Six of diamonds, Ace of spades, Seven of
    // hearts, King of diamonds.
    static inline const std::vector<int> GuideHand{11, 63, 12, 71, 133};

    VPGameModeType inGameDyVPGameModeType = VPGameModeType::None;
    engine::Event<int> onPokerStartSpin;
    engine::Event<int> onPokerEndSpin;
    engine::Event<> onPokerDoubleStart;
    engine::Event<bool> onPokerDoubleEnd;
    engine::Event<> onPlayerDataUpdate;
    int _nowSpinTimesState = 0;
    bool needOederGuide = false;
    engine::Ref<PokerListCtrl> pokerList_Double;

    GameManager& Round() { return *m_GameManager; }
    RoundPhase Phase() const { return phase; }

    // ITouristGuide
    void StartGuide(int index) override;
    void EndGuide(int index) override;

    // The deal/draw button.
    void Spin();
    bool CheckDollarIsEnough() const;
    void CallPlayerDataUpdate();
    // A tap on a main-row card: a hold or a release, or the double-up's pick.
    void OnCardTapped(UIPoker* card);
    float GetFilpTotalTimes(bool fromDeal) const;
    // Seconds between card turns at the stored speed.
    float GetIntervalTime() const;
    void ClearAllEffect();
    void RefreMultiBetShow();
    void RefreGetCountShow();
    void OnSpinStart(int times);

    // The hand-count picker: a pick rebuilds the rows, closing it remakes the engine when the
    // count changed.
    void ChangeHandCount();
    void OnEnterHandCount(int willSetHandCount);

    // The double-up.
    void StartDouble();
    void RestDounbePokerNumber();
    void SetPokerCanSelectByRange(int a, int b, bool isCanSelect, bool isHideenMark);
    void OnPokerSelectInDoubleMode(PokerListCtrl* listCtrl, int index);
    void DoDoublePokerSelect(PokerListCtrl* listCtrl, int index);
    void OnPokerDoubleEnd(bool isWin);
    bool CanStartDouble() const;

    // The big-win check; nothing calls it in play.
    void ShowWInTip(engine::Callback<> callback);
    int GetNowWinTipIndex() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeRound();
    void DealDataToShow();
    void Deal();
    void Draw();
    // Each phase in order, hosted by the table so that it stops with the screen.
    engine::Routine DealPhase();
    engine::Routine DrawPhase();
    engine::Routine DoublePhase();
    void DoPokerShowFaceAfterDealClick();
    void DelayShowFaceOnClickDraw();
    void DoPokerShowFaceAfterDrawClick();
    void DoLockWillWinPoker(std::span<const CardPtr> currCardFace);
    void ShowHold(int position, bool held);
    void OpenShopForCoins();
    void AskGuideStep2();
    void ShowDoubleDealer();
    void RevealDoubleRest();
    void FinishDouble();
    void OpenBigWinTip();
    PokerListCtrl* MainRow() const;
    double FlipSeconds(bool fromDeal) const;
    double IntervalSeconds() const;

    std::unique_ptr<GameManager> m_GameManager;
    PlayerWallet wallet;
    RoundPhase phase = RoundPhase::Ready;
    engine::Callback<> pendingWinTipCallback;
};
