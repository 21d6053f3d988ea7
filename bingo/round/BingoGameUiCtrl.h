#pragma once

#include "app/screens/GameAsset.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/ItemType.h"
#include "bingo/round/BallCaller.h"
#include "bingo/round/TimeWarnings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <span>
#include <vector>

class GamePlayPosManager;
namespace engine {
class Random;
}
class SoundManager;
class SwinpCard;

namespace engine {
class Image;
class Text;
} // namespace engine

namespace BingoTime {

// Runs one timed bingo round on 1, 2, 4 or 6 cards: builds the cards two to a page, calls the
// balls, judges every daub and next-ball press, keeps the clock with its penalties, drives the
// power-up meter, ends the round on time-out, blackout or rocket and hands over to the summary.
// The video round derives from it and overrides the round steps.
class BingoGameUiCtrl : public engine::Component {
public:
    // The round on screen; every reader tests it.
    static inline engine::Ref<BingoGameUiCtrl> instance;
    // Set while a rocket daubs cells, so a reward that only a player's daub earns can tell.
    static inline bool rocketSweeping = false;
    // Holds `rocketSweeping` for the daubs of one sweep.
    struct RocketSweep final {
        RocketSweep() { rocketSweeping = true; }
        ~RocketSweep() { rocketSweeping = false; }
        RocketSweep(const RocketSweep&) = delete;
        RocketSweep& operator=(const RocketSweep&) = delete;
    };

    static constexpr float m_PanelHeight = 620;
    static constexpr double badDaubSeconds = 3;
    static constexpr double pageMoveSeconds = 0.3;
    static constexpr double pageRebuildSeconds = 0.4;
    static constexpr double chargeDelay = 0.1;
    static constexpr double rocketSummarySeconds = 5;

    std::vector<engine::Ref<BingoTimeGamePanelCtrl>> m_Panels;
    std::vector<int> cantUseNumbers;
    int currentNumber = 0;
    float m_GameCanUseTime = 10;
    double m_GameUseTime = 0;
    int m_PanelCurrentPage = 1;
    int m_PanelMaxPage = 1;
    bool PauseTime = false;
    bool openingGuide = false;
    bool isAddPage = true;
    // The first-round tutorial: its planned balls still to call, its banned ball (on no card)
    // and the balls pushed so far.
    std::vector<int> guideBallPlan;
    int gobalBanBall = -1;
    int EnterGuideId = 0;

    // The numbers the tutorial reserves: five distinct of the N range, ascending, for the first
    // card's N column, and a sixth distinct one that no card shows.
    struct GuideNumbers {
        std::vector<int> firstCard;
        int banned = -1;
    };
    static constexpr int guideFirstNumber = 31;
    static constexpr int guideLastNumber = 45;
    static constexpr int guideNumberCount = 5;
    static constexpr double guidePushDelay = 0.3;
    static constexpr double guideEndDelay = 0.5;
    static GuideNumbers DrawGuideNumbers(engine::Random& random);

    engine::Object* NetBallBtn() const { return m_NetBallBtn.Get(); }
    BallCaller& ballCaller() { return m_BallCaller; }
    int NowClickTimes() const { return m_NowClickTimes; }
    ItemType CurrentUseToolsType() const { return m_CurrentUseToolsType; }
    double SecondsLeft() const { return m_GameCanUseTime - m_GameUseTime; }

    void ChangeTargetNumber();
    void OnClickNetBallBtn();
    bool CheckCanChangeNumber() const;
    int GetPanelsEquelCurrentNumberCount() const;
    void ReciveFromSwing(int dir);
    void OnClickChangeCardBtn();
    int GetPanelMax() const;
    // Whether a card (1-based id) is on the page shown.
    bool IsPanelOnShownPage(int panalId) const;
    // Taps wait while the cards move to another page.
    bool IsChangingPage() const { return m_PageChanging; }
    void GameStartCreateDiamon();
    void AddTime(int count, bool isShowReading);
    // Time bought for `paid` coins after a time-out; given back when the round cannot resume.
    void AddBoughtTime(int count, std::int64_t paid);
    // The round ran out of time and may still buy more: no blackout has ended it since, and it is
    // not on its way to the summary.
    bool CanBuyTime() const;
    void UpDateAllBingoCount();
    void BackYaZhu();
    void InitCanuseTools();
    void GameUseTool();
    void AutoSelect(int count, ItemType autoSelectType);
    void AnswerSelectNumber(int number, bool& accepted);
    // Whether the round has been handed to the summary (or is on its way there).
    bool IsClosing() const { return m_Closing; }

    // The speed round's tutorial; outside it these do nothing.
    void AwakeCreateNum();
    std::vector<int> GetTouriGuideNumber() const;
    void CheckGuideForSpecial();
    void OnPushNewBall();
    void OnOperationStep(bool fromClickNextBall);
    void DoEndGuide();
    void DoGameOverForSpecialGuide();

    virtual void GameStart();
    virtual void ShowReading();
    virtual ItemType GetRandCanUseType();
    virtual void UpDateToolsCharge();
    virtual bool OnPanelSelectNumber(int number);
    virtual void CloseUI();
    virtual void DoGameOver(bool isDirctToGameSumary);
    virtual void UseHuoJian();
    virtual void ShowAndHidenNextBallButton(bool IsShow);
    virtual void ColoseGameUI(const GameAsset& openUIType);
    // An extra-ball item was daubed; only a video round calls extra balls.
    virtual void ToolsAddBingoNumber(int /*count*/) {}
    // Whether a rocket bought now would still be paid by this round.
    virtual bool CanTakeRocket() const;
    // A bought rocket still has cells to daub.
    bool RocketSweeping() const;
    // Every rocket of the round has daubed its cells.
    virtual void OnSweepsFinished();
    // The round calls these numbers next, in order, ahead of any drawn ball; false when it can
    // no longer take them. Only scripted tests fix calls.
    virtual bool FixNextCalls(std::vector<int> numbers);

protected:
    void SetAllowChangePage(bool allow) { m_IsAllowChangePage = allow; }
    // One of the power-ups of `allowed` in stock, uniformly; None when none is.
    static ItemType DrawOwnedPowerup(std::span<const ItemType> allowed);
    // The rules box's answer starts the count-in.
    void OnRulesAnswered(bool answer);
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    virtual void GameTimeCalt();
    virtual void PlayeGameTimeLostSound();
    virtual void ChildUpdate() {}
    // The daubs still on their way are made, so the cards stand as the summary will pay them.
    virtual void FinishPendingDaubs();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitGameUi();
    void GameInit(int panelCount);
    void CreatePanel(int panelCount);
    void DelayGameStart();
    engine::Routine DoShowReading();
    void OnReadingFish();
    int GetNextNumber();
    void ApplyBadDaub();
    void ShowPageText();
    void ReBuildPanelGirdPos();
    void FinishAddTime();
    void CloseIntoSummaryAfterRocket();
    void CloseRoundScreen();
    void FadeAndCloseSoon();
    void StopWarnings() const;
    void ApplyWarnings(const std::vector<TimeWarnings::Command>& commands) const;
    void StartItemsOnRandomCard(ItemType type);
    // The tutorial cannot lead: the round plays on as any other.
    void LeaveGuide(const char* why);
    BingoTimeGamePanelCtrl* RandomPanel() const;

    engine::Ref<engine::Object> m_PanelTemp;
    engine::Ref<engine::Object> m_PanelContainer;
    engine::Ref<engine::Object> m_ChangeCardBtn;
    engine::Ref<engine::Object> m_NetBallBtn;
    engine::Ref<engine::Text> m_PageNumber;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<SwinpCard> swinpCard;
    engine::Ref<GamePlayPosManager> m_BackKey;
    engine::Ref<SoundManager> m_Sounds;
    BallCaller m_BallCaller;
    TimeWarnings m_Warnings;
    int m_NowClickTimes = 0;
    ItemType m_CurrentUseToolsType = ItemType::None;
    bool m_IsAllowChangePage = false;
    bool m_PageChanging = false;
    int m_AddTimePending = 0;
    std::int64_t m_AddTimePaid = 0;
    bool m_Closing = false;
    // The summary was asked for while a rocket still daubed; it opens once the rocket is done.
    bool m_SummaryAfterSweeps = false;
    bool m_DirectOverDone = false;
    bool m_ScreenClosing = false;
    bool m_GuideOverDone = false;
};

} // namespace BingoTime
