/*
 * Plays the multi-hand round on top of the base screen: the base deals the main row, and this
 * class adds the slave rows, their mirrored holds, the draw for all rows and the payment. Spin
 * turns a press in Dealt into MultiDraw, which picks one of two reveals by speed level. Both
 * reveals end in DoShowFaceFinshThing, which pays, shows the win tip and hands over to the base's
 * EndRound. The phase, the shoe behind _mRwardManager and the win fields of VideoPukerDataMannager
 * are shared with the base.
 */
#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/startup/AppConstString.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerGameState.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/MutiPokerToolUICtrl.h"
#include "poker/legacy/views/PukerCtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"

#include <spdlog/spdlog.h>

const GameAsset MutliPukerGameMainUICtrl::MultiHand{"videoPuker", "Prefabs/VideoPoker/GameMain/MultiHand"};

// The player's line count is an index into lineCountValue, not a number of hands, so it has to be
// a valid position in that table.
int MutliPukerGameMainUICtrl::Hands() const {
    return VideoPukerDataMannager::lineCountValue[static_cast<size_t>(
        VideoPukerDataMannager::mulitPukerNowPlayerLineCount())];
}

// The base stake is the price of one hand: a bet of 25 at 5 times with 5 hands costs 25 * 5 * 5 =
// 625 cents. The balance check and the charge both call this override, so the two amounts agree.
std::int64_t MutliPukerGameMainUICtrl::Stake() const {
    return VideoPukerGameMainUICtrl::Stake() * Hands();
}

void MutliPukerGameMainUICtrl::ChildAwake() {
    _slavePukes =
        engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Content/PukerLists/SlavePukers"));
    onPukerStartSpin.Subscribe(
        engine::Callback<int>::Bind(this, &MutliPukerGameMainUICtrl::OnStartClearTips));
}

// The start event carries 1 for a deal and 2 for a draw, so the tips of the last round stay up
// until the next deal.
void MutliPukerGameMainUICtrl::OnStartClearTips(int times) {
    if (times == 1) {
        if (MutiPokerToolUICtrl* tools = MutiPokerToolUICtrl::instance.Get()) {
            tools->ClearnTipItemObj();
        }
    }
}

// The base goes first because it builds and binds the main row. Start calls this before it creates
// _mRwardManager, so nothing here may take a card or ask for a reward.
void MutliPukerGameMainUICtrl::InitGameMain() {
    VideoPukerGameMainUICtrl::InitGameMain();
    ChangeSlavePukers();
}

void MutliPukerGameMainUICtrl::ChangeSlavePukers() {
    if (!_slavePukes) {
        return;
    }
    const int k = VideoPukerDataMannager::mulitPukerNowPlayerLineCount();
    for (size_t j = 0; j < _slavePukes->ChildCount(); ++j) {
        _slavePukes->Child(j)->SetActive(static_cast<int>(j) == k);
    }
    // The list is emptied before the group is checked, so a missing group leaves no slave rows
    // instead of those of the former choice.
    _nowUseSlaveLineCtrls.clear();
    engine::Object* group = _slavePukes->Child(static_cast<size_t>(k));
    if (group == nullptr) {
        spdlog::error("The multi-hand screen has no slave-row group {}", k);
        return;
    }
    const std::string family = std::to_string(static_cast<int>(GameTypeMannager::gamePlayType));
    int i = 0;
    for (PukerListCtrl* row : group->GetComponentsInChildren<PukerListCtrl>(true)) {
        // Neighbouring rows share a back in pairs: rows 0 and 1 load sprite 1, rows 2 and 3 load
        // sprite 2, and row 5 gives 5 / 2 + 1 = 3.
        const std::string path =
            std::string(AppConstString::videoPukerBackSpritePath) + family + "/" + std::to_string(i / 2 + 1);
        row->AddSelfChildPukers(true);
        row->ChangePukerBack(engine::Engine::Current().GetResources().Load<engine::Sprite>(path));
        row->ClearnAllPukerSelect(false);
        row->SetBackAndFace(true);
        // Slave cards take no clicks; their holds are copied from the main row in
        // OnPukerSelectStateChnage.
        row->SetPukerCanSelect(false, -1);
        _nowUseSlaveLineCtrls.emplace_back(row);
        ++i;
    }
}

void MutliPukerGameMainUICtrl::ResetSalvePukersState() {
    for (const auto& row : _nowUseSlaveLineCtrls) {
        row->ClearnAllPukerSelect(false);
        row->SetBackAndFace(true);
    }
}

bool MutliPukerGameMainUICtrl::CheckCanSpin() {
    return PlayerGlobalData::PlayerDollarCount() >= Stake();
}

// Differs from the base, which reads entry level - 1: level 1 or lower reads entry 1 here, and
// higher levels read entry 2.
float MutliPukerGameMainUICtrl::GetIntervalTime() {
    const auto& values = VideoPukerDataMannager::spinPukerSpeedValues;
    return VideoPukerDataMannager::nowSpinPukerSpeedlevel <= 1 ? values[1] : values[2];
}

void MutliPukerGameMainUICtrl::Spin() {
    if (Phase() == RoundPhase::Dealt) {
        MultiDraw();
        return;
    }
    // A press that cannot start a deal goes to the base, which ignores it or logs the short
    // balance, and the slave rows keep showing the last round. The test has to come before the
    // deal, because dealing takes the stake and changes the phase.
    if (Phase() != RoundPhase::Ready || !CheckCanSpin()) {
        VideoPukerGameMainUICtrl::Spin();
        return;
    }
    VideoPukerGameMainUICtrl::Spin();
    ResetSalvePukersState();
}

void MutliPukerGameMainUICtrl::OnPukerSelectStateChnage(PukerListCtrl* listCtrl, int index) {
    VideoPukerGameMainUICtrl::OnPukerSelectStateChnage(listCtrl, index);
    // Holds are mirrored just while the dealt main hand waits for the draw; a pick in the
    // double-up has been handled by the base call above.
    if (VideoPukerDataMannager::gameNowState == VideoPukerGameState::Double || Phase() != RoundPhase::Dealt ||
        listCtrl != MainRow()) {
        return;
    }
    const PukerCtrl* main = listCtrl->Item(index);
    if (main == nullptr) {
        return;
    }
    for (const auto& row : _nowUseSlaveLineCtrls) {
        PukerCtrl* mirror = row->Item(index);
        if (mirror == nullptr) {
            continue;
        }
        // The same card, not a second one from the shoe.
        if (main->selected()) {
            mirror->SetPuker(main->pukerNumber);
            mirror->SetSelect(true);
            mirror->ShowFace(1);
        } else {
            mirror->SetSelect(false);
            mirror->SetBackAndFace(true);
        }
    }
}

void MutliPukerGameMainUICtrl::MultiDraw() {
    // The phase changes first, so another press reaches the base's Spin and does nothing while the
    // cards turn.
    SetPhase(RoundPhase::Drawing);
    _nowSpinTimesState = 2;
    onPukerStartSpin.Raise(2);
    _nowSpinTimesState = 0;
    MainRow()->SetBackAndFace(true);
    SetPukersCanSelect(false);
    if (VideoPukerDataMannager::nowSpinPukerSpeedlevel >= 3) {
        ShowAllPukerFace2();
    } else {
        ShowAllPukerFace();
    }
}

// Turns the rows side by side. Slave cards take their codes from the shoe before the main row
// does, all of them before the settling step is scheduled.
void MutliPukerGameMainUICtrl::ShowAllPukerFace2() {
    const float interval = GetIntervalTime();
    for (const auto& row : _nowUseSlaveLineCtrls) {
        for (PukerCtrl* card : row->GetNeedChangePuker()) {
            card->SetPuker(_mRwardManager->GetPuker(card->id));
        }
        row->ShowPukersFace(1, interval);
    }
    PukerListCtrl* main = MainRow();
    main->ReSetPukerNumber();
    main->ShowPukersFace(1, interval);
    // Holds are the same in each row, so the main row's open cards give the time for all: 3 cards
    // at 0.2 seconds wait 0.6. With all five held the wait is 0 and the round settles at once.
    const double wait = interval * static_cast<double>(main->GetNeedChangePukerCount());
    if (wait <= 0) {
        DoShowFaceFinshThing();
        return;
    }
    SchudleManger::instance().Schudle(
        engine::Callback<>::Bind(this, &MutliPukerGameMainUICtrl::DoShowFaceFinshThing), wait);
}

// Turns one card at a time, slave rows first and the main row last, so the main hand is completed
// at the end. Codes are taken as each card turns, not while the queue is built.
void MutliPukerGameMainUICtrl::ShowAllPukerFace() {
    revealQueue.clear();
    revealed = 0;
    for (const auto& row : _nowUseSlaveLineCtrls) {
        for (PukerCtrl* card : row->GetNeedChangePuker()) {
            revealQueue.emplace_back(card);
        }
    }
    for (PukerCtrl* card : MainRow()->GetNeedChangePuker()) {
        revealQueue.emplace_back(card);
    }
    // An empty queue would never reach the last step of RevealNext, which is what settles the
    // round.
    if (revealQueue.empty()) {
        DoShowFaceFinshThing();
        return;
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MutliPukerGameMainUICtrl::RevealNext),
                                      GetIntervalTime(), true, static_cast<std::int32_t>(revealQueue.size()));
}

void MutliPukerGameMainUICtrl::RevealNext() {
    if (revealed >= revealQueue.size()) {
        return;
    }
    // A card that no longer exists is skipped but still counted below, so the queue reaches its
    // end and the round is paid.
    if (PukerCtrl* card = revealQueue[revealed].Get()) {
        card->SetPuker(_mRwardManager->GetPuker(card->id));
        card->ShowFace(1);
    }
    ++revealed;
    if (revealed == revealQueue.size()) {
        DoShowFaceFinshThing();
    }
}

void MutliPukerGameMainUICtrl::DoShowFaceFinshThing() {
    SetPhase(RoundPhase::Settling);
    MutlityCaculatReward();
    if (VideoPukerDataMannager::nowBreauceWinDollarCount > 0) {
        SoundManager::instance().PlayVideoPokerSound(SoundType::win);
    }
    // EndRound is a member of the base, so the object is cast to the base to match the type of the
    // member pointer.
    ShowWInTip(engine::Callback<>::Bind(static_cast<VideoPukerGameMainUICtrl*>(this),
                                        &MutliPukerGameMainUICtrl::EndRound));
}

void MutliPukerGameMainUICtrl::MutlityCaculatReward() {
    MutiPokerToolUICtrl* tools = MutiPokerToolUICtrl::instance.Get();
    const auto names = VideoPukerDataMannager::pukersTypeTimesNames().value_or(std::vector<std::string>{});
    const int k = VideoPukerDataMannager::mulitPukerNowPlayerLineCount();
    std::int64_t sum = 0;
    // Settles one row. The reward r counts from 1 and 0 means no win, so r = 3 uses entry 2 of
    // both the pay table and the names. The win is added before the tools check, so a missing tip
    // panel does not change the payment.
    const auto settle = [&](PukerListCtrl& row, int tip, bool main) {
        const int r = _mRwardManager->GetRewardTimes(row.GetPukerNumbers());
        if (r > 0) {
            VideoPukerDataMannager::nowBreauceWinTimesIndex = r - 1;
            sum += VideoPukerDataMannager::GetRewarTimesByBetTimes(r - 1);
        }
        if (tools == nullptr) {
            return;
        }
        if (r > 0 && static_cast<size_t>(r) <= names.size()) {
            tools->ShowTips(row.Owner().WorldPosition(), names[static_cast<size_t>(r - 1)], tip);
        } else if (main) {
            tools->ShowTips(row.Owner().WorldPosition(), "game over", tip);
        }
    };
    for (const auto& row : _nowUseSlaveLineCtrls) {
        settle(*row, k, false);
    }
    // The main row comes last, so when it wins, its index is the one left in
    // nowBreauceWinTimesIndex.
    settle(*MainRow(), 0, true);
    VideoPukerDataMannager::nowBreauceWinTimes = sum;
    // The sum is in multiples of the bet: rows paying 5 and 1 at a bet of 25 give 6 * 25 = 150
    // cents.
    VideoPukerDataMannager::nowBreauceWinDollarCount = sum * VideoPukerDataMannager::nowBreauceBet;
    PlayerGlobalData::AddPlayerDollarCount(VideoPukerDataMannager::nowBreauceWinDollarCount);
    CallPlayerDataUpdate();
}
