#pragma once

#include "bingo/round/BingoTimeReadingUICtrl.h"
#include "bingo/video/VdioBingoBoard.h"

#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace BingoTime {

class VdioBingoGameUICtrl;

// The video round's overlay over the bingo overlay: a board of the 75 numbers where each call
// takes its column's colour, a button that slides the board aside and back, the popup that
// sells three more balls once, and the video ending, where the summary follows the tip.
class VdioBingoReadingUICtrl final : public BingoTimeReadingUICtrl {
public:
    static constexpr float slideSeconds = 0.5f;
    static constexpr float popupSeconds = 0.3f;

    void InitPanelNumbers();
    void ChangePanelTextColor(int number);
    void OnChangeNumber(int number);
    void OnChangeNumberUseUp();
    void OnAddNumber(int cout);
    void OnClickPanelShowAndHidden();
    void HideenAndShowPanel(bool isShow);
    void ShowHuoJianByPanel(bool isShow);
    void CenterPanel();
    void ShowBuyAddBall();
    void HiddenBuyAddBall();
    void OnClickBuyAddBall();
    void OnClickNoBuyAddBall();
    void BuyAddBallSucess();
    void OnNoBuyHuoJian() override;
    void VidoBingoTimeGameOver(bool isDirctToGameSumary);

    // A rocket or three-ball purchase waits for the store.
    bool PurchasePending() const { return m_ThreeBallPending || RocketPurchasePending(); }
    const VdioBingoBoard& board() const { return m_Board; }
    engine::Text* PanelNumber(int number) const;

protected:
    void ChildAwake() override;
    void ChildStart() override;

private:
    void FinishHiddenBuyAddBall();
    void FinishNoBuyHuoJian();
    void ShowGameOverTip();
    void CloseIntoSummary();
    VdioBingoGameUICtrl* Round() const;

    engine::Ref<engine::Object> _buyAddBallUI;
    engine::Ref<engine::Object> _buyAddBallContent;
    engine::Ref<engine::Object> _numberShowPanel;
    std::vector<engine::Ref<engine::Text>> _panelNumbers;
    engine::Ref<engine::Object> _panelNumberShowAndHiddenButton;
    engine::Ref<engine::Object> m_GameOverTip;
    engine::Ref<engine::Object> m_BuyHouJian;
    VdioBingoBoard m_Board;
    bool m_ThreeBallPending = false;
};

} // namespace BingoTime
