#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "poker/rules/Card.h"

#include <memory>
#include <span>
#include <vector>

class UIPoker;

// One hand's row of five cards, showing what it is told: the main row's cards send their taps
// to the table; a display row shows the main row's holds and its drawn cards. Rows decide nothing.
class PokerListCtrl final : public engine::Component {
public:
    using CardPtr = std::shared_ptr<const Card>;
    enum class PokerListCtrlType { Main = 0, Display = 1 };

    int id = 0;
    std::vector<engine::Ref<UIPoker>> UIPokers;
    PokerListCtrlType pokerListCtrlType = PokerListCtrlType::Main;

    // The card at `index`, or none outside the row.
    UIPoker* Item(int index) const;
    int Count() const { return static_cast<int>(UIPokers.size()); }
    // `tapped` goes to every card; display rows pass none, their cards ignore taps anyway.
    void Init(PokerListCtrlType type, int rowId, const engine::Callback<UIPoker*>& tapped);
    void ClearnAllPokerSelect(bool isSlect);
    std::vector<UIPoker*> GetNeedChangePoker(std::vector<UIPoker*>* holdPoker = nullptr) const;
    int GetNeedChangePokerCount() const;
    // The cards not held turn face up: all at once for a delay of -1, else one per delay.
    void ShowPokersFace(float speed, float daley);
    // The same, asked for later by the table's staggered reveal at the stored delay.
    void ShowPendingFace();
    void ShowPokersBack(float speed);
    void SetBackAndFace(bool isBack);
    std::vector<CardPtr> GetPokerNumbers() const;
    // Every card not held takes the card of its position.
    void ShowNewCards(std::span<const CardPtr> cards);
    void ShowPokerByIndex(int index, bool isBack, float speed);
    void ShowPokerDirectMode(int index, bool isFace, bool setSelected);
    void SetPokerCanSelect(bool canSelect, int index);
    void ShowHiddenPokerSelectMark(bool isHidden, int index);
    void SetDounblePoker(std::span<const CardPtr> pokers);

    float pendingFaceDelay = -1;

private:
    void LockAllCards() { SetPokerCanSelect(false, -1); }
};
