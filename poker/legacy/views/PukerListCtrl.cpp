/*
 * Keeps a row of cards in order and applies each operation either to the whole row or to the cards
 * not selected. Cards are copied from a template or taken over from existing children; both ways
 * number them from the list's length and connect their hold changes back to the row. Dealing steps
 * go through GetNeedChangePuker, so selected cards are left as they are.
 */
#include "poker/legacy/views/PukerListCtrl.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "poker/intcard/VideoPokerManager.h"
#include "poker/legacy/views/PukerCtrl.h"

#include <spdlog/spdlog.h>

void PukerListCtrl::DescribeFields(engine::FieldList<PukerListCtrl>& fields) {
    fields.Field("pukerTemplate", &PukerListCtrl::pukerTemplate);
}

// Gives null for an index outside the row and also for a slot whose reference is empty.
PukerCtrl* PukerListCtrl::Item(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return pukerCtrls[static_cast<size_t>(index)].Get();
}

void PukerListCtrl::Adopt(PukerCtrl* card) {
    card->onSelectChange.Subscribe(
        engine::Callback<PukerCtrl*>::Bind(this, &PukerListCtrl::OnPukerHoldChange));
    pukerCtrls.emplace_back(card);
}

// Adds to the row instead of replacing it: a second call for five cards numbers them 6 to 10. If
// the template is missing, the cards made so far stay.
void PukerListCtrl::CreatePuker(int count) {
    if (Owner().ChildCount() > 0) {
        Owner().Child(0)->SetActive(false);
    }
    for (int i = 0; i < count; ++i) {
        engine::Object* copy = engine::Engine::Current().Instantiate(pukerTemplate, &Owner());
        if (copy == nullptr) {
            spdlog::error("The hand row {} cannot make its cards: no card template \"{}\"", Owner().Path(),
                          pukerTemplate);
            return;
        }
        copy->SetActive(true);
        auto* card = copy->GetOrAddComponent<PukerCtrl>();
        // Read before Adopt lengthens the list, so the id is the position plus one, which
        // OnPukerHoldChange relies on.
        card->id = Count() + 1;
        // Named by place, so a script can tap each card.
        copy->SetName("Puker" + std::to_string(card->id));
        Adopt(card);
    }
}

// Cleaning restarts the ids at 1; without it numbering goes on from the cards already listed.
// Children without a PukerCtrl use up no id.
void PukerListCtrl::AddSelfChildPukers(bool isClean) {
    if (isClean) {
        pukerCtrls.clear();
    }
    for (const auto& child : Owner().Children()) {
        if (auto* card = child->GetComponent<PukerCtrl>()) {
            card->id = Count() + 1;
            Adopt(card);
        }
    }
}

void PukerListCtrl::ClearnAllPukerSelect(bool isSlect) {
    for (const auto& card : pukerCtrls) {
        if (card) {
            card->SetSelect(isSlect);
        }
    }
}

std::vector<PukerCtrl*> PukerListCtrl::GetNeedChangePuker() const {
    std::vector<PukerCtrl*> open;
    for (const auto& card : pukerCtrls) {
        if (card && !card->selected()) {
            open.push_back(card.Get());
        }
    }
    return open;
}

int PukerListCtrl::GetNeedChangePukerCount() const {
    return static_cast<int>(GetNeedChangePuker().size());
}

// Delays count over open cards, not seats: with two of five held and a delay of 0.1, the other
// three turn after 0, 0.1 and 0.2. The open cards are picked at the call, so a hold changed during
// the wait does not cancel a scheduled turn.
void PukerListCtrl::ShowPukersFace(float speed, float daley) {
    const auto open = GetNeedChangePuker();
    for (size_t k = 0; k < open.size(); ++k) {
        const double wait = static_cast<double>(daley) * static_cast<double>(k);
        // The first card, and every card without a delay, turns at once.
        if (daley == -1 || wait <= 0) {
            open[k]->ShowFace(speed);
        } else {
            SchudleManger::instance().Schudle(engine::Callback<>::Bind(open[k], &PukerCtrl::ShowFaceNow),
                                              wait);
        }
    }
}

void PukerListCtrl::ShowPukersBack(float speed) {
    for (PukerCtrl* card : GetNeedChangePuker()) {
        card->ShowBack(speed);
    }
}

void PukerListCtrl::SetBackAndFace(bool isBack) {
    for (PukerCtrl* card : GetNeedChangePuker()) {
        card->SetBackAndFace(isBack);
    }
}

// Asks the owner once for each open card, by its id from 1. Without a callback the codes stay,
// since calling an empty std::function throws.
void PukerListCtrl::ReSetPukerNumber() {
    if (!onPukerNeedChangePukerNumer) {
        return;
    }
    for (PukerCtrl* card : GetNeedChangePuker()) {
        card->SetPuker(onPukerNeedChangePukerNumer(*this, card->id));
    }
}

// Unlike the overload without arguments, this also overwrites held cards. A list of the wrong
// length is rejected whole.
void PukerListCtrl::ReSetPukerNumber(std::span<const int> pukers) {
    if (pukers.empty() || static_cast<int>(pukers.size()) != Count()) {
        return;
    }
    SetDounblePuker(pukers);
}

void PukerListCtrl::SetDounblePuker(std::span<const int> pukers) {
    for (int i = 0; i < Count() && i < static_cast<int>(pukers.size()); ++i) {
        if (PukerCtrl* card = Item(i)) {
            card->SetPuker(pukers[static_cast<size_t>(i)]);
        }
    }
}

// An empty slot yields 0, so each code keeps its card's position.
std::vector<int> PukerListCtrl::GetPukerNumbers() const {
    std::vector<int> codes;
    for (const auto& card : pukerCtrls) {
        codes.push_back(card ? card->pukerNumber : 0);
    }
    return codes;
}

int PukerListCtrl::GetRewardTimes() const {
    std::vector<int> codes = GetPukerNumbers();
    std::string shown = "now puker is: [ ";
    for (const int code : codes) {
        shown += std::to_string(code) + ",";
    }
    spdlog::info("{} ]", shown);
    return VideoPokerManager::GetTypeTimes(codes);
}

void PukerListCtrl::ShowPukerByIndex(int index, bool isBack, float speed) {
    PukerCtrl* card = Item(index);
    if (card == nullptr) {
        return;
    }
    if (isBack) {
        card->ShowBack(speed);
    } else {
        card->ShowFace(speed);
    }
}

// An index of -1 addresses the whole row; otherwise it counts from 0, and one outside the row
// matches no card.
void PukerListCtrl::SetPukerCanSelect(bool canSelect, int index) {
    for (int i = 0; i < Count(); ++i) {
        if (index == -1 || index == i) {
            Item(i)->SetPukerCanSelect(canSelect);
        }
    }
}

void PukerListCtrl::ShowHiddenPukerSelectMark(bool isHidden, int index) {
    for (int i = 0; i < Count(); ++i) {
        if (index == -1 || index == i) {
            Item(i)->SetPukerMarkShowAndHidden(isHidden);
        }
    }
}

void PukerListCtrl::ChangePukerBack(const std::shared_ptr<const engine::Sprite>& sprite) {
    for (const auto& card : pukerCtrls) {
        if (card) {
            card->ChangeBackSprite(sprite);
        }
    }
}

void PukerListCtrl::SetPukerColor(float r, float g, float b, float a) {
    for (const auto& card : pukerCtrls) {
        if (card) {
            card->SetPukerColor(r, g, b, a);
        }
    }
}

// Ids start at 1 and the event reports positions from 0, so card 3 is sent as 2. The row goes
// along, so one listener can tell several rows apart.
void PukerListCtrl::OnPukerHoldChange(PukerCtrl* card) {
    onPukerSelectStateChnage.Raise(this, card->id - 1);
}
