/*
 * Plays a multi-strike round as a chain of phases and timed calls. Spin starts a round or draws,
 * DoPukerShowFaceFish scores the row in play, and a win or a free ride goes on through Climb and
 * DealNextLevel to the next row. Raising onPukerEndSpin with 2 leads through OnRoundEnd to
 * FinishRound, which pays. The steps share _nowUseLineIndex, the level in play, and the round
 * totals held as statics in VideoPukerDataMannager, so a round must end in FinishRound before
 * another starts.
 */
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/MulitSpriteToolUICtrl.h"
#include "poker/legacy/views/PukerListCtrl.h"

#include <limits>
#include <string>

#include <spdlog/spdlog.h>

namespace {

constexpr double ResultSeconds = 2.0;
constexpr double LightSeconds = 1.5;

MulitSpriteToolUICtrl* Tools() {
    return MulitSpriteToolUICtrl::instance.Get();
}

// Stops at the largest value instead of overflowing: with a = max - 5 and b = 10, a is above max -
// 10, so the result is max. b must not be negative, or the subtraction itself would overflow.
std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max()
                                                            : a + b;
}

} // namespace

const GameAsset MulitSpritePukerGameMianUICtrl::MultiStrike{"videoPuker",
                                                            "Prefabs/VideoPoker/GameMain/MultiStrike"};

void MulitSpritePukerGameMianUICtrl::DescribeFields(
    engine::FieldList<MulitSpritePukerGameMianUICtrl>& fields) {
    fields.Field("cantUseColor", &MulitSpritePukerGameMianUICtrl::cantUseColor);
}

float MulitSpritePukerGameMianUICtrl::RandomValue() {
    return randomValue ? randomValue() : engine::Random::Default().Range(0.0F, 1.0F);
}

// The index leaves 0 at the first climb and returns to it in FinishRound, so the screen stays
// closed to leaving for that whole stretch, whatever the base class answers.
bool MulitSpritePukerGameMianUICtrl::CanLeave() const {
    return VideoPukerGameMainUICtrl::CanLeave() && _nowUseLineIndex == 0;
}

void MulitSpritePukerGameMianUICtrl::InitGameMain() {
    if (!_pukerLists) {
        return;
    }
    const size_t count = _pukerLists->ChildCount();
    // Runs backwards so that lineCtrls is ordered by level: of four children, child 3 becomes
    // level 0 and child 0 becomes level 3. A child without a row is skipped, which leaves the list
    // short and makes Spin refuse to deal.
    for (size_t i = count; i-- > 0;) {
        engine::Object* child = _pukerLists->Child(i);
        auto* row = child->GetComponent<PukerListCtrl>();
        if (row == nullptr) {
            spdlog::error("The multi-strike level {} has no hand row", child->Path());
            continue;
        }
        row->AddSelfChildPukers(true);
        BindRow(*row);
        lineCtrls.emplace_back(row);
        // The last child is level 0, where a round begins, so it alone keeps its full colour.
        if (i + 1 < count) {
            row->SetPukerColor(cantUseColor.r, cantUseColor.g, cantUseColor.b, cantUseColor.a);
        }
    }
    if (lineCtrls.size() != LevelCount) {
        spdlog::error("The multi-strike screen has {} levels where it climbs over {}", lineCtrls.size(),
                      LevelCount);
    }
    RestPukersState(-1);
    SetPukersCanSelect(false);
}

void MulitSpritePukerGameMianUICtrl::ChildStart() {
    onPukerEndSpin.Subscribe(engine::Callback<int>::Bind(this, &MulitSpritePukerGameMianUICtrl::OnRoundEnd));
    onPukerStartSpin.Subscribe(
        engine::Callback<int>::Bind(this, &MulitSpritePukerGameMianUICtrl::OnStartSpin));
    onPukerDoubleStart.Subscribe(
        engine::Callback<>::Bind(this, &MulitSpritePukerGameMianUICtrl::OnDoubleStart));
}

// A level outside the list is ignored, so this can be called even when the screen found no rows.
void MulitSpritePukerGameMianUICtrl::Tint(int level, bool inPlay) {
    if (level < 0 || level >= static_cast<int>(lineCtrls.size())) {
        return;
    }
    const engine::Color color = inPlay ? engine::Color{1, 1, 1, 1} : cantUseColor;
    lineCtrls[static_cast<size_t>(level)]->SetPukerColor(color.r, color.g, color.b, color.a);
}

// Only the first spin of a round resets the rows. Levels above 0 are cleared, dimmed and locked
// until the climb reaches them.
void MulitSpritePukerGameMianUICtrl::OnStartSpin(int times) {
    if (times != 1) {
        return;
    }
    Tint(0, true);
    for (size_t level = 1; level < lineCtrls.size(); ++level) {
        PukerListCtrl& row = *lineCtrls[level];
        row.ClearnAllPukerSelect(false);
        row.SetBackAndFace(true);
        Tint(static_cast<int>(level), false);
        row.SetPukerCanSelect(false, -1);
    }
}

// The double-up plays on level 0's row, which the climb may have left tinted.
void MulitSpritePukerGameMianUICtrl::OnDoubleStart() {
    Tint(0, true);
}

// The Dealt phase draws at the current level and the Ready phase starts a round; a press in
// another phase, such as while a result is shown or the climb is pending, does nothing.
void MulitSpritePukerGameMianUICtrl::Spin() {
    // Comes first because the steps of a round index lineCtrls by level up to TopLevel without a
    // check of their own.
    if (lineCtrls.size() != LevelCount) {
        spdlog::error("The multi-strike screen deals nothing without its {} levels", LevelCount);
        return;
    }
    if (Phase() == RoundPhase::Dealt) {
        DrawLine();
        _nowSpinTimesState = 2;
        return;
    }
    if (Phase() != RoundPhase::Ready) {
        return;
    }
    // PlayLine reports this index, so it has to be 0 before the base class begins the round.
    _nowUseLineIndex = 0;
    VideoPukerGameMainUICtrl::Spin();
}

void MulitSpritePukerGameMianUICtrl::DoPukerShowFaceFish() {
    // OnRoundEnd accepts the end event only in Settling or Climbing, so the phase must be set
    // before the event can be raised below.
    SetPhase(RoundPhase::Settling);
    const int level = _nowUseLineIndex;
    PukerListCtrl& row = *lineCtrls[static_cast<size_t>(level)];
    // r counts pay rows from 1, and 0 or less means no win; the pay table is indexed from 0, hence
    // r - 1 below.
    const int r = _mRwardManager->GetRewardTimes(row.GetPukerNumbers());
    lastLevelLost = r <= 0;
    if (lastLevelLost) {
        VideoPukerDataMannager::nowBreauceWinTimesIndex = -1;
        // A loss does not touch the win total, so what earlier levels won is still paid when the
        // round ends here.
        if (!IsFreeRide(RandomValue(), level)) {
            onPukerEndSpin.Raise(2);
            return;
        }
    } else {
        const int rowPay = VideoPukerDataMannager::GetRewarTimesByBetTimes(r - 1);
        VideoPukerDataMannager::nowBreauceWinTimesIndex = r - 1;
        // Widening the row's pay first keeps the product from being worked out in int.
        VideoPukerDataMannager::nowBreauceWinTimes =
            std::int64_t{rowPay} * VideoPukerDataMannager::mulitSpriteTimeVlaues[static_cast<size_t>(level)];
        // Each won level adds to the same total; nothing reaches the player's balance before
        // FinishRound.
        auto& win = VideoPukerDataMannager::nowBreauceWinDollarCount;
        win = SaturatedSum(win, VideoPukerDataMannager::GetMulitSpriteWin(
                                    VideoPukerDataMannager::nowBreauceBet, rowPay, level));
        SoundManager::instance().PlayVideoPokerSound(SoundType::win);
        Tint(level, false);
        row.SetPukerCanSelect(false, -1);
    }
    // A loss without a free ride has already returned, so lastLevelLost here means that a free
    // ride was granted.
    ShowLevelResult(r, lastLevelLost);
    SetPhase(RoundPhase::Climbing);
    // A win on the top level also takes this way; Climb then ends the round instead of dealing.
    After(ResultSeconds, &MulitSpritePukerGameMianUICtrl::Climb);
}

// row counts from 1 and is used only for a win; on a free ride it may be 0, so that branch returns
// before row - 1 is needed.
void MulitSpritePukerGameMianUICtrl::ShowLevelResult(int row, bool freeRide) {
    MulitSpriteToolUICtrl* tools = Tools();
    if (tools == nullptr) {
        return;
    }
    const int level = _nowUseLineIndex;
    const engine::Vector2 where = lineCtrls[static_cast<size_t>(level)]->Owner().WorldPosition();
    if (freeRide) {
        tools->ShowRightTip(where, level, "free ride");
        SoundManager::instance().PlayVideoPokerSound(SoundType::freeride);
        return;
    }
    // The left text sets the hand's pay as priced at level 0 beside its pay at the level where it
    // was won.
    const int rowPay = VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1);
    tools->ShowLeftTipText(
        level, VideoPukerDataMannager::GetMulitSpriteWin(VideoPukerDataMannager::nowBreauceBet, rowPay, 0),
        VideoPukerDataMannager::GetMulitSpriteWin(VideoPukerDataMannager::nowBreauceBet, rowPay, level));
    // The names may be absent or fewer than the pay rows: row 3 with two names gives an empty tip
    // rather than a read past the end.
    const auto names = VideoPukerDataMannager::pukersTypeTimesNames().value_or(std::vector<std::string>{});
    const std::string name =
        static_cast<size_t>(row) <= names.size() ? names[static_cast<size_t>(row - 1)] : "";
    tools->ShowRightTip(where, level, name);
}

// From level 2 this moves to level 3 and schedules its deal; called at level 3 it ends the round.
void MulitSpritePukerGameMianUICtrl::Climb() {
    if (_nowUseLineIndex >= TopLevel) {
        onPukerEndSpin.Raise(2);
        return;
    }
    // Raised before the light is placed, as the light belongs on the row about to be dealt.
    ++_nowUseLineIndex;
    if (MulitSpriteToolUICtrl* tools = Tools()) {
        tools->ShowLightEffect(lineCtrls[static_cast<size_t>(_nowUseLineIndex)]->Owner().WorldPosition());
    }
    After(LightSeconds, &MulitSpritePukerGameMianUICtrl::DealNextLevel);
}

// The climb's deal is free and takes its cards from the round's shoe.
void MulitSpritePukerGameMianUICtrl::DealNextLevel() {
    // Lifts the dimming that OnStartSpin put on this row.
    Tint(_nowUseLineIndex, true);
    DealLine();
    onInNextLevel.Raise(_nowUseLineIndex);
}

void MulitSpritePukerGameMianUICtrl::OnRoundEnd(int times) {
    // The phase test keeps an end event raised outside a running settlement or climb from starting
    // a payout.
    if (times != 2 || (Phase() != RoundPhase::Settling && Phase() != RoundPhase::Climbing)) {
        return;
    }
    SetPhase(RoundPhase::Settling);
    if (MulitSpriteToolUICtrl* tools = Tools()) {
        // Reaching the top is not enough: a lost level 3 gets no free ride and ends as "game
        // over".
        const bool super = _nowUseLineIndex >= TopLevel && !lastLevelLost;
        tools->ShowTips(lineCtrls[static_cast<size_t>(_nowUseLineIndex)]->Owner().WorldPosition(),
                        super ? "Super Win" : "game over");
    }
    // The phase stays Settling until FinishRound runs, so Spin ignores presses while the win tip
    // is up.
    ShowWInTip(engine::Callback<>::Bind(this, &MulitSpritePukerGameMianUICtrl::FinishRound));
}

// Returns the screen to Ready and level 0, then credits the wins of all levels in one sum; the
// update call comes last so that it follows the changed balance.
void MulitSpritePukerGameMianUICtrl::FinishRound() {
    SetPhase(RoundPhase::Ready);
    _nowSpinTimesState = 0;
    _nowUseLineIndex = 0;
    doubleAvailable = VideoPukerDataMannager::nowBreauceWinTimes != 0;
    PlayerGlobalData::AddPlayerDollarCount(VideoPukerDataMannager::nowBreauceWinDollarCount);
    CallPlayerDataUpdate();
}
