/*
 * Runs one round of the called-number game, from its rules message to the hand-over to the
 * summary. GameStart turns the cards into a planned call list held by m_Caller. Frame updates, the
 * tutorial and bought balls then draw calls from it, and they all pass through ShowCall. ShowCall
 * shows a ball and, after a delay, raises the event on which OnChangeNumber schedules automatic
 * daubs. m_AutoDaubsDue links the two halves: a number enters when called and leaves when daubed,
 * dropped or settled at the end. Endings requested through DoGameOver reach EndRound once, held
 * back while a rocket still sweeps.
 */
#include "bingo/video/VdioBingoGameUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/guide/GuideManager.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/MessageBoxCtrl.h"
#include "app/screens/MessageBoxType.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/BingoGuideSeam.h"
#include "bingo/video/VdioBingoPlanner.h"
#include "bingo/video/VdioBingoReadingUICtrl.h"
#include "bingo/video/VdioBingoToolsUICtrl.h"
#include "engine/core/RequireChild.h"
#include "engine/time/Clock.h"
#include "engine/ui/Toggle.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace BingoTime {

namespace {

const char* const rulesTitle = "Video Bingo";
const std::string rulesBody =
    std::string("  Reward Way: 5 horizontal,5 vertical, 2 diagonal and the corner.") + "\n\r\n\r" +
    "  Rules: bad daub doesn\u2019t count; when all the number are called out,the round is over. " +
    "\n\r\n\r" + std::string(26, ' ') + "Let\u2019s go bingo! ";

// The first card's tutorial cells, one per arrow step: its N column from the top, the centre left out.
constexpr std::array<int, 4> guideCells{14, 13, 11, 10};
// Arrow steps 3 to 6 index guideCells by step minus 3, so step 4 daubs entry 1, which is cell 13.
// The two bounds and the array length must change together.
constexpr int firstGuideArrowStep = 3;
constexpr int lastGuideArrowStep = 6;
// EndGuide opens this step itself after the last arrow step, and finishing it ends the round.
constexpr int guideEndStep = 11;

void PlayBingo(std::string_view sound) {
    SoundManager::instance().PlayBingoSound(sound);
}

} // namespace

// Hides the next-ball button, since calls come from m_Caller and not from a press, and connects
// the automatic daub switch. If the switch object is absent, _autoSelectButton stays empty and
// later uses skip it.
void VdioBingoGameUICtrl::ChildAwake() {
    if (engine::Object* next = NetBallBtn()) {
        next->SetActive(false);
    }
    engine::Object* toggle = engine::RequireChild(Owner(), "GameContent/AutoSelect");
    if (toggle == nullptr) {
        return;
    }
    _autoSelectButton = engine::Ref<engine::Toggle>(toggle->GetComponent<engine::Toggle>());
    if (engine::Toggle* button = _autoSelectButton.Get()) {
        button->onValueChanged.Subscribe(
            engine::Callback<bool>::Bind(this, &VdioBingoGameUICtrl::OnCickAutoSelectBall));
    }
    // During the tutorial the switch stays hidden.
    toggle->SetActive(BingoGuideSeam::PanelUI() == nullptr);
}

void VdioBingoGameUICtrl::ChildStart() {
    // The shared instances are held by their base types, so the casts yield null when another
    // mode's HUD or overlay is in place. Every later use checks for that, and the round goes on
    // without those parts.
    _toolUICtrl = engine::Ref<VdioBingoToolsUICtrl>(
        dynamic_cast<VdioBingoToolsUICtrl*>(BingoToolUiCtrl::instance.Get()));
    _readingUICtrl = engine::Ref<VdioBingoReadingUICtrl>(
        dynamic_cast<VdioBingoReadingUICtrl*>(BingoTimeReadingUICtrl::instance.Get()));
    if (!_toolUICtrl || !_readingUICtrl) {
        spdlog::error("The video round screen lacks its video HUD or overlay; their parts stay still");
    }
    onChangeNumberBall.Subscribe(engine::Callback<int>::Bind(this, &VdioBingoGameUICtrl::OnChangeNumber));
    if (VdioBingoToolsUICtrl* hud = _toolUICtrl.Get()) {
        // No plan exists yet, so the planned length is shown here; later refreshes take the count
        // from m_Caller.
        hud->ShowLeftNumber(_bingoNnmbersCount);
    }
    // The stored flag decides, whatever state the switch was authored in; setting the switch
    // raises no change, so nothing is stored back.
    _isAutoSelectNumber = PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1;
    if (engine::Toggle* button = _autoSelectButton.Get()) {
        button->SetIsOnWithoutNotify(_isAutoSelectNumber);
    }
    if (m_Panels.size() <= 2) {
        if (VdioBingoReadingUICtrl* overlay = _readingUICtrl.Get()) {
            overlay->CenterPanel();
        }
    }
}

// Shows the rules when the play count is exactly 1. Both paths arrive at OnRulesAnswered, directly
// or through the closing message box, so the round's start doesn't depend on which one was taken.
void VdioBingoGameUICtrl::ShowReading() {
    if (PlayerGlobalData::playerPlayerCurrentlevelTimes() == 1) {
        MessageBoxCtrl::OpenMessageBox(
            MessageBoxType::BingoTip, rulesTitle, rulesBody,
            engine::Callback<bool>::Bind(this, &VdioBingoGameUICtrl::OnRulesClosed), true);
        return;
    }
    OnRulesAnswered(true);
}

void VdioBingoGameUICtrl::OnRulesClosed(bool answer) {
    OnRulesAnswered(answer);
}

// Collects the card numbers and the diamond cell, plans the calls, and then either hands the round
// to the tutorial or starts the timed calls. The plan must be set before the tutorial opens,
// because StartGuide overwrites its first entries.
void VdioBingoGameUICtrl::GameStart() {
    PlayerDataMannager::gameState = GameState::PlayIng;
    SetAllowChangePage(true);
    const int target = VdioBingoPlanner::GetBingoCount_Mode2(static_cast<int>(m_Panels.size()));
    spdlog::info("Bingo Count: {}", target);
    VdioBingoPlanInput input;
    for (const auto& panel : m_Panels) {
        BingoTimeGamePanelCtrl* card = panel.Get();
        // A card that is gone adds an empty list, which the planner rejects by its size and leaves
        // out of the plan.
        input.cards.push_back(card != nullptr ? card->panelNumber() : std::vector<int>{});
        // The first diamond found, in card order, is kept; later cards are no longer searched.
        if (card != nullptr && !input.diamondCellNumber) {
            if (const auto diamonds = card->GetNodesByType(ItemType::Diamond); !diamonds.empty()) {
                input.diamondCellNumber = diamonds.front()->number;
            }
        }
    }
    input.poolDiamondCount = PlayerDataMannager::playerGameDiamonCount();
    m_Caller.SetPlan(VdioBingoPlanner::GetBingoNumber(input, target));
    // Fixed calls overwrite the front of a plan, so they come after SetPlan. The exchange empties
    // the list, so they serve one plan only.
    if (!fixedCalls.empty()) {
        m_Caller.ReplaceFirst(std::exchange(fixedCalls, {}));
    }
    if (GuideManager::instance().CheckCanGuide(GamePalyType::VideoBingo, -1)) {
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoBingo, *this, 2);
        // StartGuide sets this flag and makes the first call itself. The test therefore relies on
        // StartGuide having run before TryOpenGuide returns; starting the timed calls as well
        // would call a second ball.
        if (m_GuideStarted) {
            return;
        }
        // A tutorial that cannot open must not leave the round without calls.
        spdlog::info("The video bingo tutorial did not open; the round plays unguided");
    }
    StartTimedCalls();
}

// An empty call list is the sign that nothing has been planned yet. Until then a second request
// replaces the first; afterwards the numbers are refused with false.
bool VdioBingoGameUICtrl::FixNextCalls(std::vector<int> numbers) {
    if (!m_Caller.BingoNumbers().empty()) {
        return false;
    }
    fixedCalls = std::move(numbers);
    return true;
}

void VdioBingoGameUICtrl::StartTimedCalls() {
    if (const auto call = m_Caller.StartCalls()) {
        ShowCall(*call);
    }
}

// While a purchase waits, the frame's time is not passed on at all, so the wait doesn't build up
// and release a burst of calls afterwards.
void VdioBingoGameUICtrl::ChildUpdate() {
    if (PurchasePending()) {
        return;
    }
    if (const auto call = m_Caller.Advance(engine::Time::Delta(), PlayerDataMannager::gameState,
                                           PlayerDataMannager::callNumberSpeedToTime())) {
        ShowCall(*call);
    }
}

// The base class's clock is let through only while m_Caller reports the closing window as running,
// and it stands still during a purchase.
void VdioBingoGameUICtrl::GameTimeCalt() {
    if (!m_Caller.WindowRunning() || PurchasePending()) {
        return;
    }
    BingoGameUiCtrl::GameTimeCalt();
}

void VdioBingoGameUICtrl::ChangeNumber() {
    if (const auto call = m_Caller.ChangeNumber()) {
        ShowCall(*call);
    }
}

// Plays one call as a timed chain: the ball appears at 0 s, the number is spoken and the event
// raised at 1 s, and the ball is racked at 2 s. With the switch on, the daub falls at 1.5 s. The
// closures copy the number and the ball reference because the call itself may be gone by then.
void VdioBingoGameUICtrl::ShowCall(const VdioBingoCaller::Call& call) {
    engine::Ref<engine::Object> ball;
    if (VdioBingoToolsUICtrl* hud = _toolUICtrl.Get()) {
        ball = engine::Ref<engine::Object>(hud->CreateBall(call.number));
        hud->PlayBallStartShowAnimation(ball.Get());
    }
    const int number = call.number;
    // Recorded at once and not with the event, so that a round ending within the voice delay still
    // finds this number in FinishPendingDaubs.
    m_AutoDaubsDue.push_back(number);
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this,
                                    [this, number, ball] {
                                        SoundManager::instance().PlayNumber(number);
                                        onChangeNumberBall.Raise(number);
                                        SchudleManger::instance().MustExecuteSchudle(
                                            engine::Callback<>::Closure(this,
                                                                        [this, ball] {
                                                                            if (VdioBingoToolsUICtrl* hud =
                                                                                    _toolUICtrl.Get()) {
                                                                                hud->AddBall(ball.Get());
                                                                            }
                                                                        }),
                                            rackDelay);
                                    }),
        voiceDelay);
    // Running out is reported without waiting for the voice, so the closing window opens about a
    // second before the last number is spoken.
    if (call.ranOut) {
        onChangeBallUseUp.Raise();
        OnNumberUseUp();
    }
}

// Restarts the closing clock: the full allowance is set and the used time cleared, so a second
// run-out after bought balls gets a whole window again.
void VdioBingoGameUICtrl::OnNumberUseUp() {
    m_GameCanUseTime = PlayerDataMannager::VdioBingoCanuseTime;
    m_GameUseTime = 0;
    if (BingoToolUiCtrl* hud = _toolUICtrl.Get()) {
        hud->ShowTime(static_cast<int>(m_GameCanUseTime));
    }
}

void VdioBingoGameUICtrl::ShowLeftNumber() const {
    if (VdioBingoToolsUICtrl* hud = _toolUICtrl.Get()) {
        hud->ShowLeftNumber(m_Caller.BallsLeft());
    }
}

// The switch is read at the moment the number is announced. If it is off, the number leaves the
// due list, so turning the switch on later does not daub it. If it is on, the daub follows half a
// second later even if the switch is turned off in between.
void VdioBingoGameUICtrl::OnChangeNumber(int number) {
    ShowLeftNumber();
    if (_isAutoSelectNumber) {
        SchudleManger::instance().MustExecuteSchudle(
            engine::Callback<>::Closure(this, [this, number] { AutoSelectNumber(number); }), autoSelectDelay);
    } else if (const auto due = std::ranges::find(m_AutoDaubsDue, number); due != m_AutoDaubsDue.end()) {
        m_AutoDaubsDue.erase(due);
    }
}

void VdioBingoGameUICtrl::AutoSelectNumber(int number) {
    // Once the round is over, the end makes the daubs still due.
    if (PlayerDataMannager::gameState == GameState::GameOver) {
        return;
    }
    // The due list allows one automatic daub per recorded call. Once FinishPendingDaubs has
    // emptied it, a late timer finds nothing and stops here.
    const auto due = std::ranges::find(m_AutoDaubsDue, number);
    if (due == m_AutoDaubsDue.end()) {
        return;
    }
    m_AutoDaubsDue.erase(due);
    DaubCalledNumber(number);
}

// Daubs the number on every card that holds it. Tools charge once per daubed cell, while the coin
// effect plays once per card.
void VdioBingoGameUICtrl::DaubCalledNumber(int number) {
    for (const auto& panel : m_Panels) {
        BingoTimeGamePanelCtrl* card = panel.Get();
        if (card == nullptr) {
            continue;
        }
        bool daubed = false;
        for (BingoGirdNode* cell : card->GetNodesByNumber(number, false)) {
            card->AutoSelectNode(cell, IsPanelOnShownPage(card->PanalId));
            UpDateToolsCharge();
            daubed = true;
        }
        if (daubed) {
            if (BingoToolUiCtrl* hud = _toolUICtrl.Get()) {
                hud->ShowBunsAddCoinEffect(5);
            }
        }
    }
}

bool VdioBingoGameUICtrl::CheckIsSelectInTarget(int number) const {
    return m_Caller.CheckIsSelectInTarget(number);
}

// Checks a tap against the called numbers. A wrong tap plays its sound and returns false before
// any charge is scheduled, so it has no effect on the power-ups.
bool VdioBingoGameUICtrl::OnPanelSelectNumber(int number) {
    if (!CheckIsSelectInTarget(number)) {
        PlayBingo(SoundType::daub_wrong);
        return false;
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VdioBingoGameUICtrl::UpDateToolsCharge),
                                      chargeDelay);
    return true;
}

// Taps, automatic daubs and delayed charges all pass this gate. EndRound sets m_Over before it
// makes the remaining daubs, so those mark cells without charging.
void VdioBingoGameUICtrl::UpDateToolsCharge() {
    // An ended round fires no more power-ups.
    if (m_Caller.CallsRunning() && !m_Over && !m_EndPending) {
        BingoGameUiCtrl::UpDateToolsCharge();
    }
}

ItemType VdioBingoGameUICtrl::GetRandCanUseType() {
    return DrawOwnedPowerup(PlayerDataMannager::videoBingoPowerups);
}

// Stored as 1 or 0, the form ChildStart compares with 1 when the next round loads it.
void VdioBingoGameUICtrl::OnCickAutoSelectBall(bool isAuto) {
    _isAutoSelectNumber = isAuto;
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(isAuto ? 1 : 0);
}

// An extra ball from an item has several outcomes: two leave the display alone, and the others
// refresh the remaining count. CallSoon also moves the waiting ball on the HUD.
void VdioBingoGameUICtrl::ToolsAddBingoNumber(int count) {
    const VdioBingoCaller::ItemBall result =
        m_Caller.ToolsAddBingoNumber(count, PlayerDataMannager::gameState, rocketSweeping);
    if (result == VdioBingoCaller::ItemBall::NoneLeft) {
        spdlog::info("Every number is on the call list already; the extra ball adds nothing");
        return;
    }
    if (result == VdioBingoCaller::ItemBall::Refused) {
        return;
    }
    ShowLeftNumber();
    if (result == VdioBingoCaller::ItemBall::CallSoon) {
        if (VdioBingoToolsUICtrl* hud = _toolUICtrl.Get()) {
            hud->MoveAddBall();
        }
    }
}

void VdioBingoGameUICtrl::AddNumberBall(int count) {
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this, [this, count] { ReailAddNumberBall(count); }), boughtBallsDelay);
}

// Fewer numbers than requested may be left, so the event carries how many were really added. Calls
// resume after the overlay's ready-go, or at once when there is no overlay.
void VdioBingoGameUICtrl::ReailAddNumberBall(int count) {
    const std::vector<int> added = m_Caller.ReailAddNumberBall(count);
    if (added.empty()) {
        spdlog::warn("No number is left to add; the bought balls add nothing");
        return;
    }
    ShowLeftNumber();
    onAddNumber.Raise(static_cast<int>(added.size()));
    if (BingoTimeReadingUICtrl* overlay = _readingUICtrl.Get()) {
        overlay->ShowReadGo(engine::Callback<>::Bind(this, &VdioBingoGameUICtrl::OnBoughtBallsReady));
    } else {
        OnBoughtBallsReady();
    }
}

void VdioBingoGameUICtrl::OnBoughtBallsReady() {
    // The used time is cleared before calls resume, so time spent in the earlier closing window
    // does not count against the player.
    m_GameUseTime = 0;
    if (const auto call = m_Caller.ResumeCalls(PlayerDataMannager::gameState)) {
        ShowCall(*call);
    }
}

bool VdioBingoGameUICtrl::PurchasePending() const {
    const VdioBingoReadingUICtrl* overlay = _readingUICtrl.Get();
    return overlay != nullptr && overlay->PurchasePending();
}

// Three states rule out an end: the game state is already over, the round has ended, or an end is
// waiting for a rocket. A sweep alone does not, because DoGameOver can postpone the end.
bool VdioBingoGameUICtrl::CanEnd() const {
    if (PlayerDataMannager::gameState == GameState::GameOver || m_Over || m_EndPending) {
        return false;
    }
    if (PurchasePending()) {
        spdlog::info("A purchase waits for the store; the round stays");
        return false;
    }
    return true;
}

bool VdioBingoGameUICtrl::CanLeave() const {
    if (!CanEnd()) {
        return false;
    }
    // Leaving would forfeit the lines a bought rocket is daubing.
    if (RocketSweeping()) {
        spdlog::info("A rocket is still daubing; the round stays");
        return false;
    }
    return true;
}

// Unlike CanEnd, a waiting purchase is no obstacle here, but a screen that is closing is.
bool VdioBingoGameUICtrl::CanTakeRocket() const {
    return PlayerDataMannager::gameState != GameState::GameOver && !m_Over && !m_EndPending && !IsClosing();
}

// Launches the rocket on each card and hides its buy button. The line total is taken only after
// rocketSummarySeconds, since the daubs come during the sweep.
void VdioBingoGameUICtrl::UseHuoJian() {
    PlayBingo(SoundType::rocket);
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get()) {
            card->UseHuoJian(IsPanelOnShownPage(card->PanalId));
        }
    }
    if (BingoTimeReadingUICtrl* overlay = _readingUICtrl.Get()) {
        overlay->HideenBuyHuoJianButton();
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &VdioBingoGameUICtrl::RecountAfterRocket), rocketSummarySeconds);
}

void VdioBingoGameUICtrl::RecountAfterRocket() {
    // An ended round took its total when it ended, and takes it again as the summary opens.
    if (m_Over || IsClosing()) {
        return;
    }
    UpDateAllBingoCount();
}

void VdioBingoGameUICtrl::DoGameOver(bool isDirctToGameSumary) {
    // The first ending stands; a blackout after the end button changes nothing.
    if (m_Over || m_EndPending) {
        return;
    }
    // Set even when the end is postponed: from here AutoSelectNumber leaves its numbers on the due
    // list for FinishPendingDaubs.
    PlayerDataMannager::gameState = GameState::GameOver;
    HideRocketOffer();
    // A bought rocket's lines are paid: the round ends once its sweep has daubed them.
    if (RocketSweeping()) {
        m_EndPending = true;
        // Kept because EndRound then runs from OnSweepsFinished, which has no such argument.
        m_EndDirect = isDirctToGameSumary;
        spdlog::info("The round ends once the rocket has daubed its lines");
        return;
    }
    EndRound(isDirctToGameSumary);
}

// Completes a postponed end before the base class reacts. EndRound clears m_EndPending, so a
// further sweep report cannot end the round again.
void VdioBingoGameUICtrl::OnSweepsFinished() {
    if (m_EndPending) {
        EndRound(m_EndDirect);
    }
    BingoGameUiCtrl::OnSweepsFinished();
}

void VdioBingoGameUICtrl::HideRocketOffer() const {
    if (VdioBingoReadingUICtrl* overlay = _readingUICtrl.Get()) {
        overlay->HideRocketOffer();
    }
}

// Makes the daubs whose timers have not fired. With the switch on, a number called 0.3 s before
// the end is daubed here; with it off, the list is just discarded. Taking the list out first keeps
// those timers from daubing again.
void VdioBingoGameUICtrl::FinishPendingDaubs() {
    const std::vector<int> due = std::exchange(m_AutoDaubsDue, {});
    if (_isAutoSelectNumber) {
        for (const int number : due) {
            DaubCalledNumber(number);
        }
    }
    BingoGameUiCtrl::FinishPendingDaubs();
}

// The order matters: m_Over closes the charge gate, the outstanding daubs are made, and only then
// are lines counted, so lines completed by those daubs are in the total. Without an overlay the
// screen closes straight to the summary.
void VdioBingoGameUICtrl::EndRound(bool isDirctToGameSumary) {
    m_Over = true;
    m_EndPending = false;
    FinishPendingDaubs();
    UpDateAllBingoCount();
    PlayBingo(SoundType::round_over);
    if (VdioBingoReadingUICtrl* overlay = _readingUICtrl.Get()) {
        overlay->VidoBingoTimeGameOver(isDirctToGameSumary);
    } else {
        ColoseGameUI(UIType::BingoTimeSumary);
    }
}

// The requested screen is ignored; this round always leads to the summary.
void VdioBingoGameUICtrl::ColoseGameUI(const GameAsset& /*openUIType*/) {
    BingoGameUiCtrl::ColoseGameUI(UIType::BingoTimeSumary);
}

void VdioBingoGameUICtrl::CloseUI() {
    UIManager::instance().Close(UIType::VdioBingoMainGame, true, false);
}

BingoTimeGamePanelCtrl* VdioBingoGameUICtrl::FirstCard() const {
    return m_Panels.empty() ? nullptr : m_Panels.front().Get();
}

std::vector<int> VdioBingoGameUICtrl::GetTouriGuideNumber() const {
    std::vector<int> numbers;
    const BingoTimeGamePanelCtrl* card = FirstCard();
    if (card == nullptr) {
        return numbers;
    }
    // Numbers follow guideCells, so the number of cell 14 comes first and that of cell 10 last. A
    // card with too few cells gives a shorter list instead of a read past its end.
    for (int cell : guideCells) {
        if (static_cast<std::size_t>(cell) < card->panelNumber().size()) {
            numbers.push_back(card->panelNumber()[static_cast<std::size_t>(cell)]);
        }
    }
    return numbers;
}

// Acts only on step 2, the one GameStart opens. Taps are switched off on every card so that the
// tutorial makes the daubs. Its numbers must replace the front of the plan before ChangeNumber
// draws the first of them.
void VdioBingoGameUICtrl::StartGuide(int index) {
    spdlog::info("StartGuide.....: {}", index);
    if (index != 2) {
        return;
    }
    m_GuideStarted = true;
    for (const auto& panel : m_Panels) {
        if (BingoTimeGamePanelCtrl* card = panel.Get(); card != nullptr && card->gird() != nullptr) {
            card->gird()->girdCanClick = false;
        }
    }
    m_Caller.ReplaceFirst(GetTouriGuideNumber());
    ChangeNumber();
    SchudleManger::instance().MustExecuteSchudle(
        engine::Callback<>::Closure(this,
                                    [] {
                                        if (IBingoGuideArrow* arrow = BingoGuideSeam::Arrow()) {
                                            arrow->ShowArrowAndButton();
                                        }
                                    }),
        guideArrowDelay);
}

// Each arrow step daubs its own cell: 3, 4, 5 and 6 take cells 14, 13, 11 and 10. Steps 3 to 5
// each schedule another ball, which with the one from StartGuide makes four calls for four cells.
// Step 6 opens the final step instead.
void VdioBingoGameUICtrl::EndGuide(int index) {
    if (index >= firstGuideArrowStep && index <= lastGuideArrowStep) {
        BingoTimeGamePanelCtrl* card = FirstCard();
        BingoTimeGird* grid = card != nullptr ? card->gird() : nullptr;
        if (grid != nullptr) {
            const int cell = guideCells[static_cast<std::size_t>(index - firstGuideArrowStep)];
            if (BingoGirdNode* node = grid->Node(cell)) {
                card->AutoSelectNode(node, true);
            }
        }
        if (index < lastGuideArrowStep) {
            SchudleManger::instance().Schudle(
                engine::Callback<>::Bind(this, &VdioBingoGameUICtrl::GuideNextBall), guideNextBallDelay);
        } else {
            SchudleManger::instance().Schudle(
                engine::Callback<>::Closure(this,
                                            [this] {
                                                GuideManager::instance().TryOpenGuide(
                                                    GamePalyType::VideoBingo, *this, guideEndStep);
                                            }),
                guideNextBallDelay);
        }
        return;
    }
    if (index == guideEndStep) {
        GuideManager::instance().SetGuideLineOver(GamePalyType::VideoBingo);
        PlayerDataMannager::gameState = GameState::GameOver;
        // DoGameOver tests m_Over and m_EndPending, not the game state, so setting the state
        // beforehand does not block this end.
        DoGameOver(false);
    }
}

// Calls the next ball, then waits guideArrowDelay before the arrow moves on, so the arrow returns
// about when the number is spoken.
void VdioBingoGameUICtrl::GuideNextBall() {
    ChangeNumber();
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VdioBingoGameUICtrl::GuideContinue),
                                      guideArrowDelay);
}

void VdioBingoGameUICtrl::GuideContinue() {
    if (IBingoGuideArrow* arrow = BingoGuideSeam::Arrow()) {
        arrow->ContiuneTouristGuide();
    }
}

} // namespace BingoTime
