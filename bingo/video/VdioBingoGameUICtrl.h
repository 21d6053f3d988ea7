#pragma once

#include "app/guide/ITouristGuide.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "bingo/video/VdioBingoCaller.h"
#include "engine/callback/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Toggle;
} // namespace engine

namespace BingoTime {

class VdioBingoReadingUICtrl;
class VdioBingoToolsUICtrl;

// The video bingo round: its call list is planned at game start and called on a timer at the
// stored speed; a tap daubs only a called number, and a wrong one costs nothing; after the last
// call the player has 45 seconds or the end button. Called numbers may be daubed automatically,
// extra balls come from an item or a purchase, and the round hosts the video tutorial.
class VdioBingoGameUICtrl final : public BingoGameUiCtrl, public ITouristGuide {
public:
    static constexpr int _bingoNnmbersCount = 29;
    // A call shows its ball, then says it and raises the event, then racks the ball.
    static constexpr double voiceDelay = 1;
    static constexpr double rackDelay = 1;
    static constexpr double autoSelectDelay = 0.5;
    static constexpr double boughtBallsDelay = 1;
    static constexpr double guideArrowDelay = 1;
    static constexpr double guideNextBallDelay = 2;

    // A ball has been called and shown: the number.
    engine::Event<int> onChangeNumberBall;
    // The call list has run out.
    engine::Event<> onChangeBallUseUp;
    // Bought balls were appended: their count.
    engine::Event<int> onAddNumber;

    void GameStart() override;
    void ShowReading() override;
    ItemType GetRandCanUseType() override;
    void UpDateToolsCharge() override;
    bool OnPanelSelectNumber(int number) override;
    void CloseUI() override;
    void DoGameOver(bool isDirctToGameSumary) override;
    void UseHuoJian() override;
    void ShowAndHidenNextBallButton(bool /*IsShow*/) override {}
    void ColoseGameUI(const GameAsset& openUIType) override;
    void StartGuide(int index) override;
    void EndGuide(int index) override;
    // Taken until the round plans its calls, which then begin with them.
    bool FixNextCalls(std::vector<int> numbers) override;

    void ChangeNumber();
    void OnChangeNumber(int number);
    void AutoSelectNumber(int number);
    void OnNumberUseUp();
    bool CheckIsSelectInTarget(int number) const;
    void OnCickAutoSelectBall(bool isAuto);
    void ToolsAddBingoNumber(int count) override;
    // Bought balls: they arrive a moment later.
    void AddNumberBall(int count);
    void ReailAddNumberBall(int count);
    // The first card's N column from the top down, without the free centre.
    std::vector<int> GetTouriGuideNumber() const;

    const VdioBingoCaller& caller() const { return m_Caller; }
    bool IsAutoSelectNumber() const { return _isAutoSelectNumber; }
    // A rocket or three-ball purchase waits for the store: the clock stands and the round
    // cannot be left.
    bool PurchasePending() const;
    // The round may be left for the lobby now: not while a purchase waits or a rocket daubs.
    bool CanLeave() const;
    // The end button may end the round now; during a rocket's sweep the end waits for it.
    bool CanEnd() const;
    bool CanTakeRocket() const override;
    void OnSweepsFinished() override;
    bool GuideStarted() const { return m_GuideStarted; }

protected:
    void ChildAwake() override;
    void ChildStart() override;
    void GameTimeCalt() override;
    void PlayeGameTimeLostSound() override {}
    void ChildUpdate() override;
    void FinishPendingDaubs() override;

private:
    void StartTimedCalls();
    void ShowCall(const VdioBingoCaller::Call& call);
    void ShowLeftNumber() const;
    void OnRulesClosed(bool answer);
    void OnBoughtBallsReady();
    void RecountAfterRocket();
    void EndRound(bool isDirctToGameSumary);
    void HideRocketOffer() const;
    void DaubCalledNumber(int number);
    void GuideNextBall();
    void GuideContinue();
    BingoTimeGamePanelCtrl* FirstCard() const;

    VdioBingoCaller m_Caller;
    std::vector<int> fixedCalls;
    bool _isAutoSelectNumber = false;
    engine::Ref<engine::Toggle> _autoSelectButton;
    engine::Ref<VdioBingoToolsUICtrl> _toolUICtrl;
    engine::Ref<VdioBingoReadingUICtrl> _readingUICtrl;
    bool m_GuideStarted = false;
    bool m_Over = false;
    // The round was ended during a rocket's sweep and ends once the sweep has daubed its cells.
    bool m_EndPending = false;
    bool m_EndDirect = false;
    // Called numbers whose automatic daub has not been made yet.
    std::vector<int> m_AutoDaubsDue;
};

} // namespace BingoTime
