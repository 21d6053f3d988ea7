/*
 * Builds the card rows for the chosen number of hands and passes the round's deals, holds, draws
 * and reveals on to them. InitPokerListData has to run first, because it fills the main and
 * display row references that the other methods work through; while these are empty there is
 * nothing to act on. A hold on the main row is copied to the display rows, so a later draw or
 * reveal passes over the same positions everywhere. Reveals are spread over time through the
 * scheduler, with the step between rows taken from the main row's unheld cards.
 */
#include "poker/table/MultiPokerListController.h"

#include "app/data/PlayerGlobalData.h"
#include "app/effects/ColorAnimation.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/UIPoker.h"
#include "poker/table/round/GameManager.h"

#include <string>

void MultiPokerListController::Awake() {
    instance = engine::Ref<MultiPokerListController>(this);
}

void MultiPokerListController::OnDestroy() {
    // Cleared only while it still points at this object, so a controller that registered itself
    // later is not wiped out by the old one's destruction.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

// Can be called again when the hand count changes: the previous layout is hidden and both kinds of
// row reference are dropped before the new layout is searched. If no layout matches, they stay
// empty.
void MultiPokerListController::InitPokerListData() {
    if (_PokerListModeTf) {
        _PokerListModeTf->SetActive(false);
    }
    const int hands =
        PlayerGlobalData::HandCount[static_cast<std::size_t>(PlayerGlobalData::UsedHandCountIndex())];
    // The hand count is part of the child's name, so a count of 5 looks for "PokerLists 5 Mode".
    // Renaming a layout breaks this lookup.
    engine::Object* layout = engine::RequireChild(Owner(), "PokerLists " + std::to_string(hands) + " Mode");
    _PokerListModeTf = engine::Ref<engine::Object>(layout);
    pokerList_MainCtrl.Reset();
    PokerList_Show.clear();
    if (layout == nullptr) {
        return;
    }
    if (engine::Object* mainRow = engine::RequireChild(*layout, "PokerList Mode")) {
        if (auto* main = mainRow->GetComponent<PokerListCtrl>()) {
            // Row id 0 is the main hand. onMainCardTapped must be set before this point, since the
            // cards receive it here.
            main->Init(PokerListCtrl::PokerListCtrlType::Main, 0, onMainCardTapped);
            pokerList_MainCtrl = engine::Ref<PokerListCtrl>(main);
        }
    }
    if (engine::Object* grid = engine::RequireChild(*layout, "Grid")) {
        for (std::size_t c = 0; c < grid->ChildCount(); ++c) {
            auto* row = grid->Child(c)->GetComponent<PokerListCtrl>();
            if (row == nullptr) {
                continue;
            }
            // Display ids start at 1 and follow the rows actually found, not the child index, so a
            // grid child without a PokerListCtrl leaves no gap. ShowDraw uses these ids to pick
            // each row's hand.
            row->Init(PokerListCtrl::PokerListCtrlType::Display, static_cast<int>(PokerList_Show.size()) + 1,
                      {});
            PokerList_Show.emplace_back(row);
        }
    }
    layout->SetActive(true);
    engine::LayoutGroup::RebuildLayout(*layout);
    if (auto* group = layout->GetComponent<engine::CanvasGroup>()) {
        // Always to fully shown: a layout hidden mid-fade keeps the alpha it had then, and fading
        // back to that would leave it dim.
        group->alpha = 0;
        ColorAnimation::OnlyCanvasGroup(layout, 1, layoutFadeSeconds, ColorAnimation::LoopType::None);
    }
    // Each row's Init schedules its card lock at 0.01, so this reset at 0.02 falls due after the
    // locks.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MultiPokerListController::ResetAllRows),
                                      0.02);
}

void MultiPokerListController::ShowDeal(const GameManager::HandCards& cards) {
    if (pokerList_MainCtrl) {
        pokerList_MainCtrl->ShowNewCards(cards);
    }
}

void MultiPokerListController::ShowHold(int position, const CardPtr& card, bool held) {
    if (UIPoker* poker = pokerList_MainCtrl ? pokerList_MainCtrl->Item(position) : nullptr) {
        poker->SetSelect(held);
    }
    for (const auto& row : PokerList_Show) {
        if (UIPoker* poker = row ? row->Item(position) : nullptr) {
            // The card is set before the position is turned, so the face shown is already the held
            // one. A release passes no card, turns the position to its back and unselects it.
            poker->SetPokerCard(held ? card : nullptr);
            row->ShowPokerDirectMode(position, held, held);
        }
    }
}

void MultiPokerListController::ShowDraw(const GameManager& round) {
    for (PokerListCtrl* row : GetTotalPokerLineCtrl()) {
        row->ShowNewCards(round.Cards(row->id));
    }
}

void MultiPokerListController::ShowMainToFace(float speed, float deley) {
    if (pokerList_MainCtrl) {
        pokerList_MainCtrl->ShowPokersFace(speed, deley);
    }
}

void MultiPokerListController::ShowAllPokerRoteToFaceAnim(float /*speed*/, float deley) {
    const double rowTime = GetFilpTotalTimes(deley, true);
    const std::vector<PokerListCtrl*> rows = GetTotalPokerLineCtrl();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The delay is kept on the row because the scheduled callback takes no arguments;
        // ShowPendingFace reads it back.
        rows[i]->pendingFaceDelay = deley;
        // With three unheld cards and a delay of 0.1, rows start at 0, 0.3, 0.6 and so on, each
        // when the one before has begun its last card and waited one more step. A negative delay,
        // or a fully held main row, gives no positive time and every row starts at once.
        const double at = rowTime * static_cast<double>(i);
        if (at <= 0) {
            rows[i]->ShowPendingFace();
        } else {
            SchudleManger::instance().Schudle(
                engine::Callback<>::Bind(rows[i], &PokerListCtrl::ShowPendingFace), at);
        }
    }
}

float MultiPokerListController::GetFilpTotalTimes(float everyCardFilp, bool onolyMainLine) const {
    int cards = pokerList_MainCtrl ? pokerList_MainCtrl->GetNeedChangePokerCount() : 0;
    if (!onolyMainLine) {
        for (const auto& row : PokerList_Show) {
            cards += row ? row->GetNeedChangePokerCount() : 0;
        }
    }
    // With three unheld cards in the main row and in each of two display rows, a step of 0.1 gives
    // 0.3 for the main line alone and 0.9 for all rows.
    return static_cast<float>(cards) * everyCardFilp;
}

std::vector<PokerListCtrl*> MultiPokerListController::GetTotalPokerLineCtrl() const {
    std::vector<PokerListCtrl*> rows;
    for (const auto& row : PokerList_Show) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    // The main row goes last, so the staggered reveal ends on it.
    if (pokerList_MainCtrl) {
        rows.push_back(pokerList_MainCtrl.Get());
    }
    return rows;
}

void MultiPokerListController::SetHeldTagStates(bool /*open*/) {
    if (pokerList_MainCtrl) {
        pokerList_MainCtrl->ShowHiddenPokerSelectMark(false, -1);
    }
}

void MultiPokerListController::OpenMainPokerCanSelect(bool open) {
    if (pokerList_MainCtrl) {
        pokerList_MainCtrl->SetPokerCanSelect(open, -1);
    }
}

void MultiPokerListController::SetMainNotHeldToBG() {
    if (pokerList_MainCtrl) {
        pokerList_MainCtrl->SetBackAndFace(true);
    }
}

void MultiPokerListController::ResetPokerStates(int index) {
    if (index != -1) {
        return;
    }
    for (PokerListCtrl* row : GetTotalPokerLineCtrl()) {
        // Selection is cleared first because SetBackAndFace skips selected cards; the other way
        // round, held cards would stay face up.
        row->ClearnAllPokerSelect(false);
        row->SetBackAndFace(true);
    }
}

engine::Vector2 MultiPokerListController::GetMainPokerPos(int index) const {
    UIPoker* poker = pokerList_MainCtrl ? pokerList_MainCtrl->Item(index) : nullptr;
    return poker != nullptr ? poker->Owner().WorldPosition() : engine::Vector2{};
}
