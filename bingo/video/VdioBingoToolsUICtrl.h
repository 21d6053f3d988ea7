#pragma once

#include "bingo/round/BingoToolUiCtrl.h"
#include "bingo/video/VdioBingoRack.h"
#include "engine/callback/Callback.h"

#include <map>

namespace BingoTime {

class VdioBingoGameUICtrl;
class VdioBingoReadingUICtrl;

// The video round's HUD over the bingo HUD: each called ball's entry and a rack of the latest
// five, the balls left, the menu that pauses the round, the clock with the end button after the
// last call, a one-time offer of three more balls, a hand that teaches the end button once, and
// the button that opens the power-up shop.
class VdioBingoToolsUICtrl final : public BingoToolUiCtrl {
public:
    static constexpr float ballStartShowScale = 1.2f;
    static constexpr float rackSpacing = 1.1f;
    static constexpr double maxOfferDelay = 3;

    static void DescribeFields(engine::FieldList<VdioBingoToolsUICtrl>& fields);

    void ShowLeftNumber(int count);
    void PlayBallStartShowAnimation(engine::Object* numberBall);
    void AddBall(engine::Object* numberBall);
    void MoveAddBall();
    void OnChangeBallUseUp();
    void OnAddNumber(int count);
    void ShowAddBallButton();
    void OnClickAddBallButton(engine::Object* obj);
    void OnClickMenuButton();
    void OnClickEndGame();
    void TimeTipShowHand();
    void HiddenTipHand();
    void TimeTipHiddenHand();

    std::size_t RackSize() const { return m_Rack.Balls().size(); }
    bool AddBallOfferOnShow() const { return _nowAddBallOBj.Get() != nullptr; }

protected:
    void ChildAwake() override;
    void ChildStart() override;

private:
    void MoveRackBall(int id, int place);
    VdioBingoGameUICtrl* Round() const;

    VdioBingoRack m_Rack;
    std::map<int, engine::Ref<engine::Object>> m_RackBalls;
    int m_NextBallId = 0;
    engine::Vector2 _ballMoveDistance{};
    engine::Ref<engine::Object> _showBall;
    engine::Ref<engine::Object> _uiBallContainer;
    engine::Ref<engine::Object> m_CreatePos;
    engine::Ref<engine::Object> m_RestPos;
    engine::Ref<engine::Object> m_Power;
    engine::Ref<engine::Object> _gameTimeObj;
    engine::Ref<engine::Text> _numberLeftText;
    engine::Ref<engine::Object> _addBallButtonTemp;
    engine::Ref<engine::Object> _tipHand;
    bool _isShowAddBallButton = true;
    engine::Ref<engine::Object> _nowAddBallOBj;
};

} // namespace BingoTime
