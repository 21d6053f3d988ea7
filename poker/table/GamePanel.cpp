/*
 * Runs the video poker table: it turns button presses and card taps into steps of a round kept by
 * m_GameManager, and paces what the player sees with routines. A round goes from Ready or Paid
 * through Dealing, Holding and Drawing to Paid; a double-up goes from Paid through Double back to
 * Ready. phase and _nowSpinTimesState decide which presses count, and inGameDyVPGameModeType sends
 * taps to the holds or to the double-up pick. The manager settles cards and money, and the rows,
 * header, rules panel and button bar show the outcome. Awake must come before Start, which reads
 * the manager made there.
 */
#include "poker/table/GamePanel.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/format/TextFormat.h"
#include "app/guide/GuideManager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/PayoutController.h"
#include "poker/table/MultiButtomUI.h"
#include "poker/table/MultiHeadRewardShow.h"
#include "poker/table/MultiPokerListController.h"
#include "poker/table/MultiRulesInfoUI.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/UIPoker.h"
#include "poker/table/VideoPokerWinTipUICtrl.h"
#include "poker/table/round/TableAccount.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace {

// The pause after the last card turns before the round moves on.
constexpr double SettleTime = 0.2;
// Seconds from the draw press until the replaced cards start to turn.
constexpr double RevealDelay = 0.3;
// Seconds from the start of a double-up until the dealer's card is shown and the other four can be
// picked.
constexpr double DealerCardDelay = 0.5;
constexpr double PickRevealDelay = 0.5;

// Like the three helpers below, this can give null, and callers test for it, so a round still runs
// its course when a part of the screen is absent.
MultiPokerListController* Rows() {
    return MultiPokerListController::instance.Get();
}

MultiHeadRewardShow* Header() {
    return MultiHeadRewardShow::instance.Get();
}

MultiRulesInfoUI* Rules() {
    return MultiRulesInfoUI::instance.Get();
}

MultiButtomUI* Bar() {
    return MultiButtomUI::instance.Get();
}

} // namespace

void GamePanel::Awake() {
    instance = engine::Ref<GamePanel>(this);
    // Made here because Start reads the level name, rewards and bet from the manager.
    MakeRound();
    onPokerStartSpin.Subscribe(engine::Callback<int>::Bind(this, &GamePanel::OnSpinStart));
    onPokerDoubleEnd.Subscribe(engine::Callback<bool>::Bind(this, &GamePanel::OnPokerDoubleEnd));
}

void GamePanel::OnDestroy() {
    // Cleared only while it still refers to this panel; a newer panel that has taken the place in
    // its own Awake keeps it.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

// Replaces the whole manager, so the cards, holds and win of the previous one are gone afterwards.
// Without a chosen paytable the guide's paytable is used.
void GamePanel::MakeRound() {
    std::shared_ptr<PayoutConfig> payout = PlayerGlobalData::PayoutConfigMode;
    if (!payout) {
        spdlog::warn("No paytable is in play; the table deals {}", GameManager::GuidePayoutName);
        payout = PayoutController::instance().GetPayoutConfig(GameManager::GuidePayoutName);
    }
    // The player's setting is an index into the table of hand counts, not the number of hands
    // itself.
    const int hands =
        PlayerGlobalData::HandCount[static_cast<std::size_t>(PlayerGlobalData::UsedHandCountIndex())];
    m_GameManager = std::make_unique<GameManager>();
    m_GameManager->InitGameManager(std::move(payout), hands);
}

void GamePanel::Start() {
    SoundManager::instance().PlayBackGround(SoundType::VP_Background);
    DealDataToShow();
    if (MultiPokerListController* rows = Rows()) {
        rows->onMainCardTapped = engine::Callback<UIPoker*>::Bind(this, &GamePanel::OnCardTapped);
        rows->InitPokerListData();
    }
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        ColorAnimation::OnlyCanvasGroup(&Owner(), 1, 0.5F, ColorAnimation::LoopType::None);
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &GamePanel::AskGuideStep2), 0.4);
}

void GamePanel::DealDataToShow() {
    if (MultiHeadRewardShow* header = Header()) {
        header->ShowLevelName(m_GameManager->m_LevleName);
        header->InitCreateRewardTips(GameManager::HandCount);
    }
    if (MultiRulesInfoUI* rules = Rules()) {
        rules->InitRulesInfo(m_GameManager->m_DesOfReward);
    }
    RefreMultiBetShow();
    RefreGetCountShow();
    if (MultiButtomUI* bar = Bar()) {
        bar->InitRefreData();
        bar->onDealDrawClick.Subscribe(engine::Callback<>::Bind(this, &GamePanel::Spin));
        bar->onDoubleClick.Subscribe(engine::Callback<>::Bind(this, &GamePanel::StartDouble));
    }
}

void GamePanel::AskGuideStep2() {
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 2);
}

void GamePanel::StartGuide(int /*index*/) {}

void GamePanel::EndGuide(int index) {
    if (index == 2) {
        // Set before Spin because Deal reads it to ask for the guide's hand. It is cleared only
        // once a deal succeeds, so a deal refused for lack of money still leaves the guide's hand
        // for the next one.
        needOederGuide = true;
        Spin();
    } else if (index == 3) {
        Spin();
    }
}

// One button both deals and draws. The counter and the phase must agree, which drops presses while
// cards are turning: after a deal the counter is 1 but the phase is Dealing, and neither branch
// runs until it becomes Holding. In the same way a press during Drawing waits for Paid.
void GamePanel::Spin() {
    if (inGameDyVPGameModeType == VPGameModeType::Double) {
        return;
    }
    if (MultiButtomUI* bar = Bar(); bar != nullptr && bar->IsHandCountPickerOpen()) {
        return;
    }
    if (_nowSpinTimesState == 0 && (phase == RoundPhase::Ready || phase == RoundPhase::Paid)) {
        Deal();
    } else if (_nowSpinTimesState == 1 && phase == RoundPhase::Holding) {
        Draw();
    }
}

bool GamePanel::CheckDollarIsEnough() const {
    return TableAccount::CanCover(wallet.Balance(), GameManager::totalBet());
}

void GamePanel::CallPlayerDataUpdate() {
    onPlayerDataUpdate.Raise();
}

void GamePanel::OpenShopForCoins() {
    BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins,
                                              engine::Callback<int>::Closure(this, [this](int amount) {
                                                  if (amount > 0) {
                                                      onPlayerDataUpdate.Raise();
                                                  }
                                              }));
}

void GamePanel::Deal() {
    if (needOederGuide) {
        m_GameManager->nextDealOrder = GuideHand;
    }
    // A refused deal leaves the phase and the counter as they were, so after the shop the player
    // can press again. The deal is not retried from here.
    if (!m_GameManager->DealRound(wallet)) {
        OpenShopForCoins();
        return;
    }
    needOederGuide = false;
    // Counter and phase change before the events below are raised, so a listener already finds the
    // round in Dealing.
    _nowSpinTimesState = 1;
    phase = RoundPhase::Dealing;
    onPlayerDataUpdate.Raise();
    ClearAllEffect();
    onPokerStartSpin.Raise(1);
    if (MultiPokerListController* rows = Rows()) {
        rows->ResetPokerStates(-1);
        rows->ShowDeal(m_GameManager->Cards(0));
        rows->ShowMainToFace(1, GetIntervalTime());
    }
    StartRoutine(DealPhase());
}

// The main cards turn one interval apart from the press; then they can be held.
engine::Routine GamePanel::DealPhase() {
    co_await engine::WaitForSeconds(FlipSeconds(true));
    DoPokerShowFaceAfterDealClick();
}

void GamePanel::DoPokerShowFaceAfterDealClick() {
    // Set before the check for rows, so the draw can follow even without them. Taps toggle holds
    // only in this phase.
    phase = RoundPhase::Holding;
    onPokerEndSpin.Raise(1);
    MultiPokerListController* rows = Rows();
    if (rows == nullptr) {
        return;
    }
    rows->OpenMainPokerCanSelect(true);
    const GameManager::HandCards& cards = m_GameManager->Cards(0);
    // A dealt hand that already matches a paytable row gets its cards held in advance; the player
    // can still change them by tapping.
    if (m_GameManager->CheckPokerUnion(cards, false).row != HandRowTable::NoRow) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::may_win);
        DoLockWillWinPoker(cards);
    }
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 3);
}

void GamePanel::DoLockWillWinPoker(std::span<const CardPtr> currCardFace) {
    std::vector<int> pukers;
    for (const CardPtr& card : currCardFace) {
        pukers.push_back(Card::CardToPokerNum(*card));
    }
    // What comes back is matched against card numbers, not positions, in spite of the method's
    // name. If two cards of the hand shared a number, both would be held.
    const std::vector<int> hold =
        VideoPukerRewardManarger::GetPukerIndexByRewardTime(pukers, m_GameManager->GetWildJokerInfo());
    for (std::size_t position = 0; position < currCardFace.size(); ++position) {
        if (std::ranges::find(hold, Card::CardToPokerNum(*currCardFace[position])) != hold.end()) {
            const int at = static_cast<int>(position);
            // The mark follows the state the manager returns rather than the one asked for, so
            // picture and round agree.
            ShowHold(at, m_GameManager->SetHold(at, true));
        }
    }
}

// A card's id is its position in the row. In a double-up the same tap picks a card instead of
// toggling a hold, so the mode is tested first; taps in the remaining phases are ignored.
void GamePanel::OnCardTapped(UIPoker* card) {
    if (card == nullptr) {
        return;
    }
    if (inGameDyVPGameModeType == VPGameModeType::Double) {
        DoDoublePokerSelect(pokerList_Double.Get(), card->id);
    } else if (phase == RoundPhase::Holding) {
        ShowHold(card->id, m_GameManager->ToggleHold(card->id));
    }
}

void GamePanel::ShowHold(int position, bool held) {
    if (MultiPokerListController* rows = Rows()) {
        rows->ShowHold(position, m_GameManager->Cards(0)[static_cast<std::size_t>(position)], held);
    }
}

void GamePanel::Draw() {
    onPokerStartSpin.Raise(2);
    _nowSpinTimesState = 0;
    phase = RoundPhase::Drawing;
    // Must come before ShowDraw, which is given the manager to show the new cards from.
    m_GameManager->DrawRound();
    if (MultiPokerListController* rows = Rows()) {
        rows->SetHeldTagStates(false);
        rows->OpenMainPokerCanSelect(false);
        rows->SetMainNotHeldToBG();
        rows->ShowDraw(*m_GameManager);
    }
    StartRoutine(DrawPhase());
    // The round counts as played at the draw, not at the deal.
    PlayerGlobalData::PlayerNowPlayThisGameTimes(PlayerGlobalData::PlayerNowPlayThisGameTimes() + 1);
}

void GamePanel::DelayShowFaceOnClickDraw() {
    if (MultiPokerListController* rows = Rows()) {
        rows->ShowAllPokerRoteToFaceAnim(1, GetIntervalTime());
    }
}

// A pause after the press, the rows turning one after another, then the payout.
engine::Routine GamePanel::DrawPhase() {
    co_await engine::WaitForSeconds(RevealDelay);
    DelayShowFaceOnClickDraw();
    // Must last as long as the turning started above, or the payout would appear while cards are
    // still face down.
    co_await engine::WaitForSeconds(FlipSeconds(false));
    DoPokerShowFaceAfterDrawClick();
}

void GamePanel::DoPokerShowFaceAfterDrawClick() {
    // The round is settled first, and everything below shows its outcome. A win opens the
    // double-up button, while the header shows the paid amount.
    const GameManager::RoundWin settled =
        m_GameManager->SettleRound(wallet, PlayerGlobalData::currentRoomIsVip);
    if (MultiPokerListController* rows = Rows(); rows != nullptr && Header() != nullptr) {
        for (PokerListCtrl* row : rows->GetTotalPokerLineCtrl()) {
            // A row's id doubles as the number of its hand, with 0 for the main hand.
            const GameReawrd& result = m_GameManager->Result(row->id);
            if (result.rewardNum > 0) {
                Header()->ShowRewardItem(result.RewardType, row->Owner().WorldPosition(), row->id == 0);
            }
        }
    }
    RefreGetCountShow();
    if (settled.win > 0) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::win);
        if (MultiButtomUI* bar = Bar()) {
            bar->SetDoubleBtnStates(true);
        }
    }
    if (MultiHeadRewardShow* header = Header()) {
        header->ShowWinInfo(settled.paid, false);
    }
    // From here the next deal or a double-up may start.
    phase = RoundPhase::Paid;
    onPlayerDataUpdate.Raise();
    onPokerEndSpin.Raise(2);
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *this, 4);
}

float GamePanel::GetFilpTotalTimes(bool fromDeal) const {
    return static_cast<float>(FlipSeconds(fromDeal));
}

// Every hand turns the cards the main hand does not hold.
double GamePanel::FlipSeconds(bool fromDeal) const {
    const int hands = fromDeal ? 1 : static_cast<int>(m_GameManager->multiPokers.size());
    // With 3 cards not held, 10 hands and an interval of 0.1 this is 3 * 10 * 0.1 + 0.2 = 3.2
    // seconds. With all cards held only the 0.2 remains. A deal counts one hand because only the
    // main row turns then.
    return m_GameManager->NotHeldCount() * hands * IntervalSeconds() + SettleTime;
}

double GamePanel::IntervalSeconds() const {
    // The speeds are whole milliseconds; rounding the single-precision table keeps the steps on them.
    return std::round(static_cast<double>(GetIntervalTime()) * 1000) / 1000;
}

float GamePanel::GetIntervalTime() const {
    // Speeds are numbered from 1 and the table from 0: speed 1 reads entry 0 and speed 5 entry 4.
    // A number outside that range takes the nearest end.
    const int index = std::clamp(GameManager::LastSpeedIndex() - 1, 0, 4);
    return GameDefine::SpinPokerSpeedValues[static_cast<std::size_t>(index)];
}

void GamePanel::ClearAllEffect() {
    if (MultiHeadRewardShow* header = Header()) {
        header->ClearRewardShow();
        header->ShowWinInfo(0, false);
    }
    if (MultiRulesInfoUI* rules = Rules()) {
        rules->RefreGetCount({});
    }
}

void GamePanel::RefreMultiBetShow() {
    if (MultiRulesInfoUI* rules = Rules()) {
        rules->RefreBetShow(m_GameManager->GetCurrMultiBet());
    }
}

void GamePanel::RefreGetCountShow() {
    if (MultiRulesInfoUI* rules = Rules()) {
        rules->RefreGetCount(m_GameManager->GetCurrRewardCount());
    }
}

void GamePanel::OnSpinStart(int /*times*/) {}

void GamePanel::ChangeHandCount() {
    GameManager::HandCount =
        PlayerGlobalData::HandCount[static_cast<std::size_t>(PlayerGlobalData::UsedHandCountIndex())];
    if (MultiPokerListController* rows = Rows()) {
        rows->InitPokerListData();
    }
    ClearAllEffect();
    // The win belongs to the hands it was made on: no double-up on the new table.
    m_GameManager->WithdrawDouble();
    // Switching off the button is not enough by itself, since StartDouble asks the manager and not
    // the button.
    if (MultiButtomUI* bar = Bar()) {
        bar->SetDoubleBtnStates(false);
    }
}

void GamePanel::OnEnterHandCount(int willSetHandCount) {
    const int chosen =
        PlayerGlobalData::HandCount[static_cast<std::size_t>(PlayerGlobalData::UsedHandCountIndex())];
    if (chosen == willSetHandCount) {
        return;
    }
    MakeRound();
    if (MultiHeadRewardShow* header = Header()) {
        header->InitCreateRewardTips(GameManager::HandCount);
    }
}

PokerListCtrl* GamePanel::MainRow() const {
    const MultiPokerListController* rows = Rows();
    return rows != nullptr ? rows->pokerList_MainCtrl.Get() : nullptr;
}

// A finished double-up leaves the phase at Ready, so another one needs a newly paid round.
bool GamePanel::CanStartDouble() const {
    return phase == RoundPhase::Paid && m_GameManager->CanDouble() &&
           inGameDyVPGameModeType == VPGameModeType::None && MainRow() != nullptr;
}

void GamePanel::StartDouble() {
    // The order matters: the double-up cards are dealt only once the table is known to be able to
    // start.
    if (!CanStartDouble() || !m_GameManager->DealDouble()) {
        return;
    }
    inGameDyVPGameModeType = VPGameModeType::Double;
    phase = RoundPhase::Double;
    if (MultiHeadRewardShow* header = Header()) {
        header->ClernMainRewareTip();
    }
    PokerListCtrl* row = MainRow();
    // Kept as a reference that can become empty, which is why the later steps test it before they
    // touch the row.
    pokerList_Double = engine::Ref<PokerListCtrl>(row);
    row->ClearnAllPokerSelect(false);
    row->ShowHiddenPokerSelectMark(false, -1);
    row->SetBackAndFace(true);
    row->SetPokerCanSelect(false, -1);
    RestDounbePokerNumber();
    onPokerDoubleStart.Raise();
    StartRoutine(DoublePhase());
}

// The dealer's card, the player's pick, the other cards, the result.
engine::Routine GamePanel::DoublePhase() {
    co_await engine::WaitForSeconds(DealerCardDelay);
    ShowDoubleDealer();
    // Position 0 is the dealer's card, so a pick is 1 to 4 and 0 means none yet. There is no time
    // limit on the choice.
    co_await engine::WaitUntil([this] { return m_GameManager->DoublePick() > 0; });
    co_await engine::WaitForSeconds(PickRevealDelay);
    RevealDoubleRest();
    // The three other cards turn at 0, 1 and 2 intervals, so the result comes one interval after
    // the last of them starts.
    co_await engine::WaitForSeconds(IntervalSeconds() * 3);
    FinishDouble();
}

void GamePanel::RestDounbePokerNumber() {
    if (pokerList_Double) {
        pokerList_Double->SetDounblePoker(m_GameManager->DoubleCards());
    }
}

void GamePanel::ShowDoubleDealer() {
    if (!pokerList_Double) {
        return;
    }
    pokerList_Double->ShowPokerByIndex(0, false, 1);
    pokerList_Double->SetPokerCanSelect(false, 0);
    SetPokerCanSelectByRange(1, 5, true, false);
}

// Covers the positions from a up to but not including b, so 1 and 5 stand for the four cards the
// player may pick.
void GamePanel::SetPokerCanSelectByRange(int a, int b, bool isCanSelect, bool isHideenMark) {
    if (!pokerList_Double) {
        return;
    }
    for (int position = a; position < b; ++position) {
        pokerList_Double->SetPokerCanSelect(isCanSelect, position);
        pokerList_Double->ShowHiddenPokerSelectMark(isHideenMark, position);
    }
}

void GamePanel::OnPokerSelectInDoubleMode(PokerListCtrl* listCtrl, int index) {
    if (inGameDyVPGameModeType == VPGameModeType::Double) {
        DoDoublePokerSelect(listCtrl, index);
    }
}

void GamePanel::DoDoublePokerSelect(PokerListCtrl* /*listCtrl*/, int index) {
    // One pick settles the double-up: later taps, before the cards lock, change nothing.
    if (inGameDyVPGameModeType != VPGameModeType::Double || !pokerList_Double ||
        !m_GameManager->PickDouble(index)) {
        return;
    }
    // Reached only when the manager has accepted the pick; the cards are locked before the chosen
    // one turns.
    SetPokerCanSelectByRange(1, 5, false, false);
    spdlog::debug("Double-up pick {}: {}", index,
                  m_GameManager->DoubleCards()[static_cast<std::size_t>(index)]->GetName());
    pokerList_Double->ShowPokerByIndex(index, false, 1);
}

void GamePanel::RevealDoubleRest() {
    if (!pokerList_Double) {
        return;
    }
    const double interval = IntervalSeconds();
    int turned = 0;
    for (int position = 1; position <= 4; ++position) {
        if (position == m_GameManager->DoublePick()) {
            continue;
        }
        UIPoker* poker = pokerList_Double->Item(position);
        if (poker == nullptr) {
            continue;
        }
        // The count grows only for cards that really turn, so the picked card leaves no gap: after
        // pick 2, card 1 turns at once, card 3 after one interval and card 4 after two.
        const double at = interval * turned++;
        if (at <= 0) {
            poker->FlipToFace();
        } else {
            SchudleManger::instance().Schudle(engine::Callback<>::Bind(poker, &UIPoker::FlipToFace), at);
        }
    }
}

void GamePanel::FinishDouble() {
    // Settled before the event, because its handler reads the double-up amount. An empty outcome
    // is reported as a loss.
    const auto outcome = m_GameManager->SettleDouble(wallet);
    onPokerDoubleEnd.Raise(outcome.has_value() && outcome->win);
    inGameDyVPGameModeType = VPGameModeType::None;
    phase = RoundPhase::Ready;
    SetPokerCanSelectByRange(1, 5, false, false);
    if (pokerList_Double) {
        pokerList_Double->ClearnAllPokerSelect(false);
        pokerList_Double->ShowHiddenPokerSelectMark(false, -1);
    }
}

// The round has settled the balance; this shows the result.
void GamePanel::OnPokerDoubleEnd(bool isWin) {
    const std::int64_t stake = GameManager::m_WinDollarDoubleCounter;
    const engine::Vector2 at =
        pokerList_Double ? pokerList_Double->Owner().WorldPosition() : engine::Vector2{};
    MultiHeadRewardShow* header = Header();
    if (isWin) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::win);
        spdlog::debug("Need Show: {}", stake);
        if (header != nullptr) {
            header->ShowRewardItem("You Win " + TextFormat::Get_USDShow(stake, 100), at, true);
            header->ShowWinInfo(stake, false);
        }
    } else if (header != nullptr) {
        header->ShowRewardItem("Game Over", at, true);
        header->ShowWinInfo(0, false);
    }
    onPlayerDataUpdate.Raise();
}

// Ranks the round's win by whole multiples of the bet on one hand. With a bet of 50, a win of 999
// is 19 times and gives 1, while 1000 is 20 times and gives 2. A bet of zero gives 0 instead of a
// division by zero.
int GamePanel::GetNowWinTipIndex() const {
    const std::int64_t perHand = GameManager::m_BetBase * GameManager::m_BetMulti();
    const std::int64_t times = perHand > 0 ? GameManager::m_WinDollarRound / perHand : 0;
    return times >= 30 ? 3 : times >= 20 ? 2 : times >= 10 ? 1 : 0;
}

// A win below 10 times the bet calls back at once. A larger one keeps the callback for the tip,
// which opens a second later; only one is kept, so another such call within that second replaces
// it.
void GamePanel::ShowWInTip(engine::Callback<> callback) {
    if (GetNowWinTipIndex() == 0) {
        callback.Invoke();
        return;
    }
    pendingWinTipCallback = std::move(callback);
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &GamePanel::OpenBigWinTip), 1);
}

void GamePanel::OpenBigWinTip() {
    // The rank and the amount are read again now, not carried over from the call that scheduled
    // the tip.
    VideoPokerWinTipUICtrl::ShowWinTip(GetNowWinTipIndex(), GameManager::m_WinDollarRound,
                                       pendingWinTipCallback);
}
