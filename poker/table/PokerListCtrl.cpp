/*
 * Keeps one hand's cards in position order and applies faces, cards and selection to them. Most
 * updates go through GetNeedChangePoker, which leaves out selected cards, so selecting a card is
 * what protects it from a draw, a reveal or a turn to its back. Methods that take an index or a
 * full set of cards go through Item instead and reach held cards too. Init has to run before any
 * of this, as it collects the cards.
 */
#include "poker/table/PokerListCtrl.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "poker/table/UIPoker.h"

UIPoker* PokerListCtrl::Item(int index) const {
    // Covers negative and too large indexes as well as a row not yet filled, so callers only need
    // to check for null.
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return UIPokers[static_cast<std::size_t>(index)].Get();
}

void PokerListCtrl::Init(PokerListCtrlType type, int rowId, const engine::Callback<UIPoker*>& tapped) {
    pokerListCtrlType = type;
    id = rowId;
    UIPokers.clear();
    for (std::size_t child = 0; child < Owner().ChildCount(); ++child) {
        auto* poker = Owner().Child(child)->GetComponent<UIPoker>();
        if (poker == nullptr) {
            continue;
        }
        poker->onSelectChange = tapped;
        poker->banHeldMark = type == PokerListCtrlType::Display;
        // The id is the position among the cards found, not the child index, so other children
        // between them do not shift it.
        poker->id = static_cast<int>(UIPokers.size());
        UIPokers.emplace_back(poker);
    }
    // Taps are turned off shortly after building; the table allows them again through
    // SetPokerCanSelect.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PokerListCtrl::LockAllCards), 0.01);
}

void PokerListCtrl::ClearnAllPokerSelect(bool isSlect) {
    for (const auto& poker : UIPokers) {
        if (poker) {
            poker->SetSelect(isSlect);
        }
    }
}

// Cards not selected are returned in row order. The selected ones are added to holdPoker when it
// is given, without clearing what it already holds.
std::vector<UIPoker*> PokerListCtrl::GetNeedChangePoker(std::vector<UIPoker*>* holdPoker) const {
    std::vector<UIPoker*> change;
    for (const auto& ref : UIPokers) {
        UIPoker* poker = ref.Get();
        if (poker == nullptr) {
            continue;
        }
        if (!poker->selected()) {
            change.push_back(poker);
        } else if (holdPoker != nullptr) {
            holdPoker->push_back(poker);
        }
    }
    return change;
}

int PokerListCtrl::GetNeedChangePokerCount() const {
    return static_cast<int>(GetNeedChangePoker().size());
}

void PokerListCtrl::ShowPokersFace(float speed, float daley) {
    const std::vector<UIPoker*> change = GetNeedChangePoker();
    for (std::size_t k = 0; k < change.size(); ++k) {
        // k counts only the cards that turn, so held positions cost no waiting time. With
        // positions 0 and 2 held and a delay of 0.1, cards 1, 3 and 4 turn at 0, 0.1 and 0.2.
        const double at = daley < 0 ? 0 : static_cast<double>(k) * daley;
        if (at <= 0) {
            change[k]->ShowFace(speed);
        } else {
            // Keyed by the card: each card has its own pending turn.
            SchudleManger::instance().Schudle(engine::Callback<>::Bind(change[k], &UIPoker::FlipToFace), at);
        }
    }
}

void PokerListCtrl::ShowPendingFace() {
    ShowPokersFace(1, pendingFaceDelay);
}

void PokerListCtrl::ShowPokersBack(float speed) {
    for (UIPoker* poker : GetNeedChangePoker()) {
        poker->ShowBack(speed);
    }
}

void PokerListCtrl::SetBackAndFace(bool isBack) {
    for (UIPoker* poker : GetNeedChangePoker()) {
        poker->SetBackAndFace(isBack);
    }
}

std::vector<PokerListCtrl::CardPtr> PokerListCtrl::GetPokerNumbers() const {
    std::vector<CardPtr> cards;
    for (const auto& poker : UIPokers) {
        // A missing card still adds an empty entry, so that each index remains the card's
        // position.
        cards.push_back(poker ? poker->card_Poker : nullptr);
    }
    return cards;
}

void PokerListCtrl::ShowNewCards(std::span<const CardPtr> cards) {
    for (UIPoker* poker : GetNeedChangePoker()) {
        // Indexed by the card's id, because the list has no held cards in it: with positions 0 and
        // 1 held, its first card has id 2 and takes cards[2]. Positions beyond the end of the span
        // keep their card.
        if (static_cast<std::size_t>(poker->id) < cards.size()) {
            poker->SetPokerCard(cards[static_cast<std::size_t>(poker->id)]);
        }
    }
}

void PokerListCtrl::ShowPokerByIndex(int index, bool isBack, float speed) {
    if (UIPoker* poker = Item(index)) {
        isBack ? poker->ShowBack(speed) : poker->ShowFace(speed);
    }
}

void PokerListCtrl::ShowPokerDirectMode(int index, bool isFace, bool setSelected) {
    if (UIPoker* poker = Item(index)) {
        // Acts on the card whether or not it is held, which is how a release can turn a selected
        // card to its back.
        poker->SetBackAndFace(!isFace);
        poker->SetSelect(setSelected);
    }
}

void PokerListCtrl::SetPokerCanSelect(bool canSelect, int index) {
    // An index of -1 means the whole row; any other index outside the row is ignored, because Item
    // returns null.
    if (index == -1) {
        for (const auto& poker : UIPokers) {
            if (poker) {
                poker->SetPokerCanSelect(canSelect);
            }
        }
    } else if (UIPoker* poker = Item(index)) {
        poker->SetPokerCanSelect(canSelect);
    }
}

void PokerListCtrl::ShowHiddenPokerSelectMark(bool isHidden, int index) {
    if (index == -1) {
        for (const auto& poker : UIPokers) {
            if (poker) {
                poker->SetPokerMarkShowAndHidden(isHidden);
            }
        }
    } else if (UIPoker* poker = Item(index)) {
        poker->SetPokerMarkShowAndHidden(isHidden);
    }
}

void PokerListCtrl::SetDounblePoker(std::span<const CardPtr> pokers) {
    // Unlike ShowNewCards, this replaces held cards as well, and entries beyond the row's length
    // are ignored.
    for (std::size_t i = 0; i < pokers.size(); ++i) {
        if (UIPoker* poker = Item(static_cast<int>(i))) {
            poker->SetPokerCard(pokers[i]);
        }
    }
}
