#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Text;
}
class AnimButton;
class MultiHandCountSelect;
class MultiSelectDownBet;

// The table's bottom bar: back, speed, coins, denomination, hands, add coins or double, and
// deal/draw, with the balance, the credits it buys and the bet. It follows the round through
// the table's events and disables what must not be pressed meanwhile.
class MultiButtomUI final : public engine::Component {
public:
    static inline engine::Ref<MultiButtomUI> instance;

    // The player's presses of deal/draw and of double, for the table to act on.
    engine::Event<> onDealDrawClick;
    engine::Event<> onDoubleClick;

    engine::Ref<engine::Text> cash_Text;
    engine::Ref<AnimButton> backHome_Btn;
    engine::Ref<AnimButton> speed_Btn;
    engine::Ref<engine::Text> speed_Text;
    engine::Ref<AnimButton> handCountBtn;
    engine::Ref<engine::Text> handCountText;
    engine::Ref<AnimButton> bet1_Btn;
    engine::Ref<engine::Text> bet1_Text;
    engine::Ref<engine::Text> nowSelect_Text;
    engine::Ref<AnimButton> betSelect_Btn;
    engine::Ref<engine::Text> betSelect_Text;
    engine::Ref<AnimButton> bet5_Btn;
    engine::Ref<engine::Text> bet5_Text;
    engine::Ref<AnimButton> double_Btn;
    engine::Ref<AnimButton> addCoins_Btn;
    engine::Ref<AnimButton> DealDraw_Btn;
    engine::Ref<engine::Text> DealDraw_Text;
    engine::Ref<engine::Text> credit_Text;
    engine::Ref<MultiHandCountSelect> m_MultiHandCountSelect;
    engine::Ref<MultiSelectDownBet> multiSelectDown;
    std::map<int, std::string> speedText_Dict;
    int _betAddSgin = 1;

    static void DescribeFields(engine::FieldList<MultiButtomUI>& fields);

    void InitRefreData();
    void AddEvevt();
    void RefreCashText();
    void RefreEditorText();
    // The deals the balance covers at the current stake.
    double GetCreditCount(std::int64_t balance) const;
    void RefreShowSpeedCount();
    void RefreBetInfo();
    void RefreSingleBetInfo(int nextIndex);
    void UpdateHandCountShow();
    void SetDoubleBtnStates(bool open);
    void SetSeriesAllBtn(bool open);
    bool IsHandCountPickerOpen() const;

    void OnPokerStartSpin(int times);
    void OnPokerEndSpin(int times);
    void OnPokerDoubleStart();
    void OnPokerDoubelEnd(bool isWin);

    void OnClickBackButton();
    void OnClickSpeed();
    void OnClickBetOne();
    void OnClickBetFive();
    void OnClickSelectBet();
    void OnClickSelectHandCount();
    void OnSelectHandsCountToDo(int index);
    void OnClickDoubleButton();
    void OnClickAddCoins();
    void OnClickDealDrawButton();
    void SetDealDrawBtnStates(bool open);
    void SetHandCountBtn(bool open);
    void HiddenSeclecBetPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CloseTable();
    void ShowCredits(std::int64_t balance);
};
