/*
 * Finds the table objects that guide steps point at, starting from the table's shared instances on
 * every call and keeping nothing. The first missing link in a chain makes the result null, so
 * callers must test it, and a later call can succeed once the table is there.
 */
#include "tutorials/videopoker/TableTargets.h"

#include "app/widgets/AnimButton.h"
#include "engine/core/Object.h"
#include "poker/table/MultiButtomUI.h"
#include "poker/table/MultiPokerListController.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/UIPoker.h"

engine::Object* TableTargets::DealButton() {
    const MultiButtomUI* bar = MultiButtomUI::instance.Get();
    const AnimButton* deal = bar != nullptr ? bar->DealDraw_Btn.Get() : nullptr;
    return deal != nullptr ? &deal->Owner() : nullptr;
}

engine::Object* TableTargets::MainCard(int position) {
    const MultiPokerListController* rows = MultiPokerListController::instance.Get();
    const PokerListCtrl* main = rows != nullptr ? rows->pokerList_MainCtrl.Get() : nullptr;
    const UIPoker* card = main != nullptr ? main->Item(position) : nullptr;
    return card != nullptr ? &card->Owner() : nullptr;
}
