#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "poker/rules/Card.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class UIPoker;

// One hand's row of five cards. The main row reports taps; a display row mirrors the main
// row's holds and takes its other cards at the draw. Rows ask for cards, they decide nothing.
class PokerListCtrl final : public engine::Component {
public:
    using CardPtr = std::shared_ptr<const Card>;
    using CardSource = std::function<CardPtr(PokerListCtrl& row, int position)>;
    enum class PokerListCtrlType { Main = 0, Display = 1 };

    int id = 0;
    CardSource onPokerNeedChangePokerNumer;
    CardSource onMainPokerSelectSelf;
    engine::Callback<PokerListCtrl*, UIPoker*> onPokerSelectStateChnage;
    std::vector<engine::Ref<UIPoker>> UIPokers;
    PokerListCtrlType pokerListCtrlType = PokerListCtrlType::Main;

    // The card at `index`, or none outside the row.
    UIPoker* Item(int index) const;
    int Count() const { return static_cast<int>(UIPokers.size()); }
    void Init(PokerListCtrlType type, int rowId);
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
    std::vector<UIPoker*> ReSetPokerNumber();
    void RefrePokerValueFromMainClickSelf(int clickId);
    void ShowPokerByIndex(int index, bool isBack, float speed);
    void ShowPokerDirectMode(int index, bool isFace, bool setSelected);
    void SetPokerCanSelect(bool canSelect, int index);
    void ShowHiddenPokerSelectMark(bool isHidden, int index);
    void SetDounblePoker(std::span<const CardPtr> pokers);
    void OnPokerHoldChange(UIPoker* poker);

    float pendingFaceDelay = -1;

private:
    void LockAllCards() { SetPokerCanSelect(false, -1); }
};
