#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "poker/rules/Card.h"

#include <memory>
#include <vector>

class PokerListCtrl;
class UIPoker;

// The table's rows: picks the layout for the number of hands, routes cards from the table to
// the rows and the main row's holds to the display rows.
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

    void InitPokerListData();
    CardPtr OnGetNewCardToUIPoker(PokerListCtrl& PokerList, int PokerId) const;
    CardPtr onMainPokerSelectSelf(PokerListCtrl& PokerList, int PokerId) const;
    void OnPokerSelectSelf(PokerListCtrl* listCtrl, UIPoker* uIPoker);
    std::vector<UIPoker*> ResetPokerCardValue(bool onlyMain);
    void ShowMainToFace(float speed, float deley);
    void ShowAllPokerRoteToFaceAnim(float speed, float deley);
    float GetFilpTotalTimes(float everyCardFilp, bool onolyMainLine) const;
    std::vector<PokerListCtrl*> GetTotalPokerLineCtrl() const;
    void SetHeldTagStates(bool open);
    void OpenMainPokerCanSelect(bool open);
    void SetMainNotHeldToBG();
    void ResetPokerStates(int index);
    std::vector<CardPtr> GetMianPokerNumbers() const;
    engine::Vector2 GetMainPokerPos(int index) const;
    PokerListCtrl* GetMainMode() const { return pokerList_MainCtrl.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetAllRows() { ResetPokerStates(-1); }
};
