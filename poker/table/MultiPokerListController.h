#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "poker/rules/Card.h"
#include "poker/table/round/GameManager.h"

#include <memory>
#include <vector>

class PokerListCtrl;
class UIPoker;

// The table's rows: picks the layout for the number of hands and shows the round's cards and
// holds on them; taps on the main row go straight to `onMainCardTapped`.
class MultiPokerListController final : public engine::Component {
public:
    using CardPtr = std::shared_ptr<const Card>;

    // A layout shown for a hand count fades in from transparent over this long.
    static constexpr float layoutFadeSeconds = 0.38F;

    // The live table's rows; empty once they are gone.
    static inline engine::Ref<MultiPokerListController> instance;

    engine::Ref<PokerListCtrl> pokerList_MainCtrl;
    std::vector<engine::Ref<PokerListCtrl>> PokerList_Show;
    engine::Ref<engine::Object> _PokerListModeTf;
    // Given to the main row's cards each time the rows are built.
    engine::Callback<UIPoker*> onMainCardTapped;

    void InitPokerListData();
    // The dealt main hand, on the main row.
    void ShowDeal(const GameManager::HandCards& cards);
    // A main-row position held or released: its mark, and the held card face up on every display
    // row, or that position's back again.
    void ShowHold(int position, const CardPtr& card, bool held);
    // Every row's cards not held take the round's drawn cards of its hand.
    void ShowDraw(const GameManager& round);
    void ShowMainToFace(float speed, float deley);
    void ShowAllPokerRoteToFaceAnim(float speed, float deley);
    float GetFilpTotalTimes(float everyCardFilp, bool onolyMainLine) const;
    std::vector<PokerListCtrl*> GetTotalPokerLineCtrl() const;
    void SetHeldTagStates(bool open);
    void OpenMainPokerCanSelect(bool open);
    void SetMainNotHeldToBG();
    void ResetPokerStates(int index);
    engine::Vector2 GetMainPokerPos(int index) const;
    PokerListCtrl* GetMainMode() const { return pokerList_MainCtrl.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetAllRows() { ResetPokerStates(-1); }
};
