/*
 * Runs a round as a chain of timed steps guarded by a phase: Spin deals in Ready and draws in
 * Dealt, and each step schedules the next through After until EndRound brings the phase back to
 * Ready. Card codes come from the shoe in _mRwardManager, while bet, win and speed live in the
 * static fields of VideoPukerDataMannager. A won round opens the double-up, which has its own
 * chain from ShowDouble to OnPukerDoubleEnd. Derived screens change the round through the virtual
 * methods, and the start and end events tell listeners 1 for the deal and 2 for the draw.
 */
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/guide/TouristGuideSeam.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/CanvasGroup.h"
#include "poker/legacy/VideoPukerDataMannager.h"
#include "poker/legacy/VideoPukerGameState.h"
#include "poker/legacy/VideoPukerRewardManarger.h"
#include "poker/legacy/devtools/VideoPukerTestUICtrl.h"
#include "poker/legacy/views/PukerCtrl.h"
#include "poker/legacy/views/PukerHeadRwardShowUICtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"
#include "poker/legacy/views/VideoPukerWinTipUICtrl.h"

#include <algorithm>
#include <limits>
#include <string>

#include <spdlog/spdlog.h>

namespace {

constexpr int HandSize = 5;
// Pause between giving the open cards their new codes, face down, and turning the first of them.
constexpr double DrawTurnDelay = 0.3;
constexpr double DoubleStepDelay = 0.5;
constexpr double WinTipDelay = 1.0;
constexpr float FadeInSeconds = 0.5F;
// The double-up's win sounds are numbered 0 to 4 and then start again at 0.
constexpr int DoubleSoundCycle = 5;
constexpr int TouristGuideIndex = 3;
constexpr double GuideDrawWait = 2.0;

PukerHeadRwardShowUICtrl* Header() {
    return PukerHeadRwardShowUICtrl::instance.Get();
}

// Caps at the largest value instead of overflowing. Exactly max / 2 still doubles, since the
// result is max - 1.
std::int64_t SaturatedDouble(std::int64_t cents) {
    return cents > std::numeric_limits<std::int64_t>::max() / 2 ? std::numeric_limits<std::int64_t>::max()
                                                                : cents * 2;
}

} // namespace

const GameAsset VideoPukerGameMainUICtrl::SingleHand{"videoPuker", "Prefabs/VideoPoker/GameMain/SingleHand"};

void VideoPukerGameMainUICtrl::Awake() {
    instance = engine::Ref<VideoPukerGameMainUICtrl>(this);
    _pukerLists = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/PukerLists"));
    // Subscribed before ChildAwake, so this class's round reset is registered ahead of the
    // listeners that a derived screen adds there.
    onPukerStartSpin.Subscribe(engine::Callback<int>::Bind(this, &VideoPukerGameMainUICtrl::OnSpinStart));
    VideoPukerDataMannager::ResStartGame();
    ChildAwake();
}

void VideoPukerGameMainUICtrl::Start() {
    SoundManager::instance().PlayBackGround(SoundType::VP_Background);
    TouristGuideSeam::ToristGuide(TouristGuideIndex, *this);
    // Runs before the reward manager exists, so an override of InitGameMain must not draw cards;
    // ChildStart below is the first hook that may.
    InitGameMain();
    _mRwardManager = std::make_shared<VideoPukerRewardManarger>();
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) {
        // The group starts fully transparent so that the fade to 1 has something to fade from.
        group->alpha = 0;
    }
    ColorAnimation::OnlyCanvasGroup(&Owner(), 1, FadeInSeconds, ColorAnimation::LoopType::None);
    onPukerDoubleEnd.Subscribe(
        engine::Callback<bool>::Bind(this, &VideoPukerGameMainUICtrl::OnPukerDoubleEnd));
    ChildStart();
    VideoPukerTestUICtrl::RegiseterReward(_mRwardManager);
}

void VideoPukerGameMainUICtrl::OnDestroy() {
    // A newer screen may have taken over the instance in its own Awake, so it is cleared just when
    // it still points here.
    if (instance.Get() == this) {
        instance.Reset();
    }
    // Without this, a screen destroyed during the double-up would leave the shared state at
    // Double, in which card clicks count as picks.
    VideoPukerDataMannager::gameNowState = VideoPukerGameState::None;
}

// From Drawing on, scheduled steps still have to settle the round. They are bound to this screen,
// so leaving would drop them along with the payment.
bool VideoPukerGameMainUICtrl::CanLeave() const {
    return phase == RoundPhase::Ready || phase == RoundPhase::Dealing || phase == RoundPhase::Dealt;
}

void VideoPukerGameMainUICtrl::Leave() {
    if (!CanLeave()) {
        spdlog::info("The poker screen stays: a round is being drawn, paid or doubled");
        return;
    }
    GameTypeMannager::instance().OpenDating(
        true, engine::Callback<>::Bind(this, &VideoPukerGameMainUICtrl::CloseOwnScreen));
}

void VideoPukerGameMainUICtrl::CloseOwnScreen() {
    // ScreenAsset is virtual, so a derived screen closes its own entry and not the single-hand
    // one.
    UIManager::instance().Close(ScreenAsset(), true, false);
}

PukerListCtrl* VideoPukerGameMainUICtrl::MainRow() const {
    return lineCtrls.empty() ? nullptr : lineCtrls.front().Get();
}

// Gives null when the line in play has no row, which DoPukerShowFaceFish1 and DrawLine check for.
PukerListCtrl* VideoPukerGameMainUICtrl::PlayRow() const {
    const int line = PlayLine();
    return line >= 0 && line < static_cast<int>(lineCtrls.size()) ? lineCtrls[static_cast<size_t>(line)].Get()
                                                                  : nullptr;
}

// The row asks this screen for card codes through a callback that holds a Ref, and it gets 0 once
// the screen is gone. Both handlers are virtual, so the calls reach a derived screen's override.
void VideoPukerGameMainUICtrl::BindRow(PukerListCtrl& row) {
    const engine::Ref<VideoPukerGameMainUICtrl> self(this);
    row.onPukerNeedChangePukerNumer = [self](PukerListCtrl& list, int pukerId) {
        return self ? self->OnPukerNeedChangePukerNumer(list, pukerId) : 0;
    };
    row.onPukerSelectStateChnage.Subscribe(engine::Callback<PukerListCtrl*, int>::Bind(
        this, &VideoPukerGameMainUICtrl::OnPukerSelectStateChnage));
}

// Call this once: it appends to lineCtrls, so a second call would add the same row again. The
// cards are created before the row is bound, and they stay locked until a deal has been shown.
void VideoPukerGameMainUICtrl::InitGameMain() {
    if (_pukerLists) {
        if (auto* row = engine::RequireComponent<PukerListCtrl>(*_pukerLists, "PukerList", "hand row")) {
            lineCtrls.emplace_back(row);
        }
    }
    for (const auto& row : lineCtrls) {
        row->CreatePuker(HandSize);
        BindRow(*row);
    }
    RestPukersState(-1);
    SetPukersCanSelect(false);
}

// Cents per hand: a bet of 25 at 5 times costs 125.
std::int64_t VideoPukerGameMainUICtrl::Stake() const {
    return VideoPukerDataMannager::nowBreauceBet * VideoPukerDataMannager::nowBreauceTimes;
}

bool VideoPukerGameMainUICtrl::CheckCanSpin() {
    return PlayerGlobalData::PlayerDollarCount() >= Stake();
}

// Takes the stake without looking at the balance, so the caller must have passed CheckCanSpin, as
// Spin does.
void VideoPukerGameMainUICtrl::DoSpinBeforThing() {
    VideoPukerDataMannager::nowBreauceWinDollarCount = 0;
    PlayerGlobalData::AddPlayerDollarCount(-Stake());
    CallPlayerDataUpdate();
}

// Levels count from 1 and are clamped to the table: level 2 reads entry 1, level 0 reads entry 0,
// and a level past the end reads the last entry.
float VideoPukerGameMainUICtrl::GetIntervalTime() {
    const int level = std::clamp(VideoPukerDataMannager::nowSpinPukerSpeedlevel, 1,
                                 static_cast<int>(VideoPukerDataMannager::spinPukerSpeedValues.size()));
    return VideoPukerDataMannager::spinPukerSpeedValues[static_cast<size_t>(level - 1)];
}

// The stake is checked and taken for the deal alone; the draw belongs to the same round and costs
// nothing more. In any other phase a press has no effect.
void VideoPukerGameMainUICtrl::Spin() {
    if (phase == RoundPhase::Dealt) {
        Draw();
        return;
    }
    if (phase != RoundPhase::Ready) {
        return;
    }
    if (!CheckCanSpin()) {
        spdlog::info("The balance does not cover a stake of {} cents; nothing is dealt", Stake());
        return;
    }
    Deal();
}

void VideoPukerGameMainUICtrl::Deal() {
    phase = RoundPhase::Dealing;
    _nowSpinTimesState = 1;
    // An unused chance to double the last win ends with the next deal.
    doubleAvailable = false;
    DoSpinBeforThing();
    onPukerStartSpin.Raise(1);
    // The shoe has to be refilled before DealLine, which takes the new codes from it.
    _mRwardManager->ResetCanUsePuker();
    DealLine();
}

void VideoPukerGameMainUICtrl::DealLine() {
    phase = RoundPhase::Dealing;
    _nowSpinTimesState = 1;
    const int line = PlayLine();
    RestPukersState(line);
    RestPukersNumber(line);
    PukersShowFace(1, GetIntervalTime(), line);
    After(GetWaitTime(line), &VideoPukerGameMainUICtrl::DoPukerShowFaceFish1);
}

// From here on a press of the deal button draws. Cards become selectable only now, after the last
// one has had its time to turn, and a hand that already pays gets a sound as a hint.
void VideoPukerGameMainUICtrl::DoPukerShowFaceFish1() {
    phase = RoundPhase::Dealt;
    onPukerEndSpin.Raise(1);
    PukerListCtrl* row = PlayRow();
    if (row == nullptr) {
        return;
    }
    row->SetPukerCanSelect(true, -1);
    if (_mRwardManager->GetRewardTimes(row->GetPukerNumbers()) > 0) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::may_win);
    }
}

void VideoPukerGameMainUICtrl::Draw() {
    const int deals = PlayerGlobalData::PlayerNowPlayThisGameTimes();
    // The counter stops at the largest int instead of overflowing.
    PlayerGlobalData::PlayerNowPlayThisGameTimes(deals < std::numeric_limits<int>::max() ? deals + 1 : deals);
    DrawLine();
}

// The open cards go face down before they get new codes, so a new code does not show early.
// Selection is locked first too, because the holds decide which cards are replaced and how long
// the reveal takes.
void VideoPukerGameMainUICtrl::DrawLine() {
    phase = RoundPhase::Drawing;
    onPukerStartSpin.Raise(2);
    _nowSpinTimesState = 0;
    if (PukerListCtrl* row = PlayRow()) {
        row->SetBackAndFace(true);
    }
    SetPukersCanSelect(false);
    RestPukersNumber(PlayLine());
    After(DrawTurnDelay, &VideoPukerGameMainUICtrl::DelayShowFace);
}

void VideoPukerGameMainUICtrl::DelayShowFace() {
    PukersShowFace(1, GetIntervalTime(), PlayLine());
    // The wait is counted from the cards still to change: two held cards leave 3 * interval. With
    // all five held it is 0, and After settles the round within this call.
    After(GetWaitTime(PlayLine()), &VideoPukerGameMainUICtrl::DoPukerShowFaceFish);
}

void VideoPukerGameMainUICtrl::DoPukerShowFaceFish() {
    phase = RoundPhase::Settling;
    // Comes first because the sound, the header and the win tip all read the win that it stores.
    CaculatReward();
    if (VideoPukerDataMannager::nowBreauceWinDollarCount > 0) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::win);
    }
    ShowOtherRewardTip();
    ShowWInTip(engine::Callback<>::Bind(this, &VideoPukerGameMainUICtrl::EndRound));
}

// Phase and doubleAvailable are set before the event, so a listener that asks CanDouble gets the
// answer for the finished round.
void VideoPukerGameMainUICtrl::EndRound() {
    phase = RoundPhase::Ready;
    _nowSpinTimesState = 0;
    doubleAvailable = VideoPukerDataMannager::nowBreauceWinTimes != 0;
    onPukerEndSpin.Raise(2);
}

void VideoPukerGameMainUICtrl::CaculatReward() {
    std::int64_t sum = 0;
    for (const auto& line : lineCtrls) {
        // The result counts from 1, with 0 for no win, while the pay table is read from 0. A
        // losing hand leaves nowBreauceWinTimesIndex at its old value, so test nowBreauceWinTimes
        // before using the index, as ShowOtherRewardTip does.
        const int row = _mRwardManager->GetRewardTimes(line->GetPukerNumbers());
        spdlog::info("now get reward Index is: {}", row);
        if (row > 0) {
            VideoPukerDataMannager::nowBreauceWinTimesIndex = row - 1;
            sum += VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1);
        }
    }
    VideoPukerDataMannager::nowBreauceWinTimes = sum;
    VideoPukerDataMannager::nowBreauceWinDollarCount = sum * VideoPukerDataMannager::nowBreauceBet;
    // The level bonus replaces the win in cents but leaves nowBreauceWinTimes alone, so above that
    // level the two no longer have to differ by the bet alone.
    if (PlayerGlobalData::gameNowPlayLevel > VideoPukerDataMannager::LevelBonusAbove) {
        VideoPukerDataMannager::nowBreauceWinDollarCount =
            VideoPukerDataMannager::GetLevelBonusWin(VideoPukerDataMannager::nowBreauceWinDollarCount);
    }
    PlayerGlobalData::AddPlayerDollarCount(VideoPukerDataMannager::nowBreauceWinDollarCount);
    CallPlayerDataUpdate();
}

void VideoPukerGameMainUICtrl::ShowOtherRewardTip() {
    PukerHeadRwardShowUICtrl* header = Header();
    if (header == nullptr) {
        return;
    }
    if (VideoPukerDataMannager::nowBreauceWinTimes != 0) {
        // The highlighted line counts from 1 and the reward tip from 0, hence the + 1 in just one
        // of the calls.
        header->ShowHightLightLine(VideoPukerDataMannager::nowBreauceWinTimesIndex + 1);
        header->ShowWinText(VideoPukerDataMannager::nowBreauceWinDollarCount);
        header->ShowRewardTip(VideoPukerDataMannager::nowBreauceWinTimesIndex);
    } else {
        header->ShowWinText(0);
        header->ShowTip("Game Over");
    }
}

// Grades the win by whole multiples of bet * times. At 25 * 5 = 125, a win of 2500 gives 20 and
// tip 2, while 1249 gives 9 and no popup. The callback is what ends the round, so it runs at once
// without a popup and is otherwise handed to it.
void VideoPukerGameMainUICtrl::ShowWInTip(engine::Callback<> callback) {
    std::int64_t bet = VideoPukerDataMannager::nowBreauceBet;
    if (GameTypeMannager::gamePlayType == GamePalyType::MultiSpritePukers) {
        bet /= 4;
    }
    const std::int64_t divisor = bet * VideoPukerDataMannager::nowBreauceTimes;
    // A zero divisor, such as a quartered bet below 4, counts as no popup instead of dividing by
    // zero.
    const std::int64_t ratio = divisor == 0 ? 0 : VideoPukerDataMannager::nowBreauceWinDollarCount / divisor;
    const int tip = ratio >= 30 ? 3 : ratio >= 20 ? 2 : ratio >= 10 ? 1 : 0;
    if (tip == 0) {
        callback.Invoke();
        return;
    }
    // Kept in members because After takes steps without arguments. The phase stays Settling until
    // the callback runs, so no new round can overwrite them.
    pendingTip = tip;
    pendingTipCallback = std::move(callback);
    After(WinTipDelay, &VideoPukerGameMainUICtrl::OpenWinTip);
}

void VideoPukerGameMainUICtrl::OpenWinTip() {
    VideoPukerWinTipUICtrl::ShowWinTip(pendingTip, VideoPukerDataMannager::nowBreauceWinDollarCount,
                                       pendingTipCallback);
}

int VideoPukerGameMainUICtrl::OnPukerNeedChangePukerNumer(PukerListCtrl& /*pukerList*/, int pukerId) {
    return _mRwardManager->GetPuker(pukerId);
}

// Outside the double-up nothing is done here, because the draw reads the holds from the row
// itself.
void VideoPukerGameMainUICtrl::OnPukerSelectStateChnage(PukerListCtrl* listCtrl, int index) {
    if (VideoPukerDataMannager::gameNowState == VideoPukerGameState::Double) {
        DoDoublePukerSelect(listCtrl, index);
    }
}

// An index of -1 means all rows, here and in RestPukersNumber and PukersShowFace; an index with no
// row touches nothing.
void VideoPukerGameMainUICtrl::RestPukersState(int index) {
    for (int i = 0; i < static_cast<int>(lineCtrls.size()); ++i) {
        if (index == -1 || index == i) {
            lineCtrls[static_cast<size_t>(i)]->ClearnAllPukerSelect(false);
            lineCtrls[static_cast<size_t>(i)]->SetBackAndFace(true);
        }
    }
}

void VideoPukerGameMainUICtrl::SetPukersCanSelect(bool canSelect) {
    for (const auto& row : lineCtrls) {
        row->SetPukerCanSelect(canSelect, -1);
    }
}

void VideoPukerGameMainUICtrl::RestPukersNumber(int index) {
    for (int i = 0; i < static_cast<int>(lineCtrls.size()); ++i) {
        if (index == -1 || index == i) {
            lineCtrls[static_cast<size_t>(i)]->ReSetPukerNumber();
        }
    }
}

void VideoPukerGameMainUICtrl::PukersShowFace(float speed, float deley, int index) {
    for (int i = 0; i < static_cast<int>(lineCtrls.size()); ++i) {
        if (index == -1 || index == i) {
            lineCtrls[static_cast<size_t>(i)]->ShowPukersFace(speed, deley);
        }
    }
}

// Takes one row only: unlike in the methods above, -1 does not mean all rows here but gives 0, as
// does any index out of range.
float VideoPukerGameMainUICtrl::GetWaitTime(int index) {
    if (index < 0 || index >= static_cast<int>(lineCtrls.size())) {
        return 0;
    }
    return GetIntervalTime() *
           static_cast<float>(lineCtrls[static_cast<size_t>(index)]->GetNeedChangePukerCount());
}

void VideoPukerGameMainUICtrl::SetPukerShowBackOrFace(bool isBack) {
    for (const auto& row : lineCtrls) {
        row->SetBackAndFace(isBack);
    }
}

void VideoPukerGameMainUICtrl::PukersShowBack() {
    for (const auto& row : lineCtrls) {
        row->ShowPukersBack(1);
    }
}

void VideoPukerGameMainUICtrl::CallPlayerDataUpdate() {
    onPlayerDataUpdate.Raise();
}

void VideoPukerGameMainUICtrl::OnSpinStart(int times) {
    if (PukerHeadRwardShowUICtrl* header = Header(); header != nullptr && times == 1) {
        header->HiddenHightLightLine();
        header->HiddenRewardTip();
    }
    // Clearing belongs to the deal alone, as the draw continues the same round. It also restarts
    // the numbering of the double-up sounds.
    if (times == 1) {
        _nowDoubleTimes = 0;
        VideoPukerDataMannager::nowBreauceWinTimes = 0;
        VideoPukerDataMannager::nowBreauceWinDollarCount = 0;
    }
}

// ---- the double-up ----

void VideoPukerGameMainUICtrl::ShowDouble() {
    // Needs a finished, won round. The phase then changes at once, which blocks both the deal
    // button and leaving, and the cards go face down before they get the double-up's codes.
    if (!CanDouble() || MainRow() == nullptr) {
        return;
    }
    phase = RoundPhase::Doubling;
    doublePick = -1;
    if (PukerHeadRwardShowUICtrl* header = Header()) {
        header->HiddenRewardTip();
    }
    RestPukersState(-1);
    RestDounbePukerNumber();
    onPukerDoubleStart.Raise();
    VideoPukerDataMannager::gameNowState = VideoPukerGameState::Double;
    After(DoubleStepDelay, &VideoPukerGameMainUICtrl::ShowDoubleDealer);
}

void VideoPukerGameMainUICtrl::RestDounbePukerNumber() {
    const auto cards = _mRwardManager->GetDoublePuker();
    MainRow()->SetDounblePuker(cards);
}

// Card 0 is the one to beat: it is turned up and locked, and cards 1 to 4 become the player's
// choices.
void VideoPukerGameMainUICtrl::ShowDoubleDealer() {
    PukerListCtrl* row = MainRow();
    row->ShowPukerByIndex(0, false, 1);
    row->SetPukerCanSelect(false, 0);
    SetPukerCanSelectByRange(0, 1, HandSize, true, false);
}

// The range runs from a up to but not including b and is cut at the row's end, so 1 and HandSize
// cover cards 1 to 4. A bad line index, a negative a or an empty range does nothing.
void VideoPukerGameMainUICtrl::SetPukerCanSelectByRange(int lineIndex, int a, int b, bool isCanSelect,
                                                        bool isHideenMark) {
    if (lineIndex < 0 || a < 0 || lineIndex >= static_cast<int>(lineCtrls.size()) || a >= b) {
        return;
    }
    PukerListCtrl& row = *lineCtrls[static_cast<size_t>(lineIndex)];
    for (int i = a; i < b && i < row.Count(); ++i) {
        row.SetPukerCanSelect(isCanSelect, i);
        row.ShowHiddenPukerSelectMark(isHideenMark, i);
    }
}

void VideoPukerGameMainUICtrl::DoDoublePukerSelect(PukerListCtrl* listCtrl, int index) {
    // The double-up settles once: the first pick stands until its result.
    if (doublePick != -1 || index < 1 || listCtrl != MainRow()) {
        return;
    }
    doublePick = index;
    listCtrl->ShowPukerByIndex(index, false, 1);
    listCtrl->ShowHiddenPukerSelectMark(false, index);
    After(DoubleStepDelay, &VideoPukerGameMainUICtrl::RevealDoubleRest);
}

// Shows the cards that were not picked before the result is settled; card 0 and the pick are
// already face up.
void VideoPukerGameMainUICtrl::RevealDoubleRest() {
    PukerListCtrl* row = MainRow();
    for (int i = 1; i < row->Count(); ++i) {
        if (i != doublePick) {
            row->ShowPukerByIndex(i, false, 1);
        }
    }
    After(DoubleStepDelay, &VideoPukerGameMainUICtrl::FinishDouble);
}

void VideoPukerGameMainUICtrl::FinishDouble() {
    PukerListCtrl* row = MainRow();
    const std::vector<int> codes = row->GetPukerNumbers();
    // Codes decide: within one rank the suit code does.
    const bool isWin = codes[0] < codes[static_cast<size_t>(doublePick)];
    VideoPukerDataMannager::gameNowState = VideoPukerGameState::None;
    row->ClearnAllPukerSelect(false);
    SetPukerCanSelectByRange(0, 1, HandSize, true, false);
    phase = RoundPhase::Ready;
    onPukerDoubleEnd.Raise(isWin);
}

// The win is already in the balance when the double-up starts. Winning with 500 at stake therefore
// adds another 500 and raises the win to 1000; losing after that takes the full 1000 back.
void VideoPukerGameMainUICtrl::OnPukerDoubleEnd(bool isWin) {
    PukerHeadRwardShowUICtrl* header = Header();
    auto& win = VideoPukerDataMannager::nowBreauceWinDollarCount;
    if (isWin) {
        if (header != nullptr) {
            header->ShowTip("You Win");
        }
        // The count wraps before it is used, so five wins in a row play sounds 0 to 4 and the
        // sixth plays 0 again.
        if (_nowDoubleTimes == DoubleSoundCycle) {
            _nowDoubleTimes = 0;
        }
        SoundManager::instance().PlayVideoPokerSound(std::string(SoundType::double_win) +
                                                     std::to_string(_nowDoubleTimes));
        ++_nowDoubleTimes;
        // Has to come before the doubling below, which changes win through the reference.
        PlayerGlobalData::AddPlayerDollarCount(win);
        win = SaturatedDouble(win);
        if (header != nullptr) {
            header->ShowWinText(win);
        }
    } else {
        if (header != nullptr) {
            header->ShowTip("You lost");
        }
        PlayerGlobalData::AddPlayerDollarCount(-win);
        if (header != nullptr) {
            header->ShowWinText(0);
        }
    }
    // A win may be doubled again right away, while a loss closes the double-up until another round
    // is won.
    doubleAvailable = isWin;
    CallPlayerDataUpdate();
}

// ---- the tutorial's steps ----

void VideoPukerGameMainUICtrl::StartGuide(int /*index*/) {}

// Plays the tutorial's steps through the normal round: Spin runs first, then fixed hands overwrite
// the codes it took from the shoe.
void VideoPukerGameMainUICtrl::EndGuide(int index) {
    PukerListCtrl* row = MainRow();
    if (row == nullptr) {
        return;
    }
    switch (index) {
    case 3:
        Spin();
        row->ReSetPukerNumber(GuideDealHand);
        // Waits as long as the deal itself needs to turn the cards before the tutorial moves on.
        After(GetWaitTime(0), &VideoPukerGameMainUICtrl::GuideDealt);
        break;
    case 4:
    case 5:
        // Holds cards 0 and 2, which have the codes 11 and 12 in both GuideDealHand and
        // GuideDrawHand, so the held cards do not change in the draw.
        if (PukerCtrl* card = row->Item(index == 4 ? 0 : 2)) {
            card->SetSelect(true);
        }
        ContinueGuide();
        break;
    case 6:
        Spin();
        // Spin has already given out new codes, but the cards turn only after DrawTurnDelay, so
        // the fixed hand is in place before it is seen and is the one that gets paid.
        row->ReSetPukerNumber(GuideDrawHand);
        After(GuideDrawWait, &VideoPukerGameMainUICtrl::ContinueGuide);
        break;
    default:
        break;
    }
}

void VideoPukerGameMainUICtrl::GuideDealt() {
    ContinueGuide();
}

void VideoPukerGameMainUICtrl::ContinueGuide() {
    TouristGuideSeam::ContiuneGuide();
}
