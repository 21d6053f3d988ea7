#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace BingoTime {

class BingoTimeGamePanelCtrl;

// Everything that interrupts a bingo round: the count-in, the ready-go, the game-over tip with
// its one offer of bought time or a rocket, the bonus-pool tip that pauses the round, and the
// rocket's flight over a card.
class BingoTimeReadingUICtrl : public engine::Component {
public:
    // The overlay of the round on screen; every reader tests it.
    static inline engine::Ref<BingoTimeReadingUICtrl> instance;

    static constexpr double countInSeconds = 4;
    static constexpr double readyGoSeconds = 1;
    static constexpr double tipSeconds = 3;
    static constexpr double directSummarySeconds = 6;

    void ShowReading123(engine::Callback<> callback);
    void ShowReadGo(engine::Callback<> callback);
    void DoGameOver(bool isDirctToGameSumary);
    void ShowGameOver();
    void DoOpenBuyTime(float time);
    void DoGameOverForSpecialGuide();
    void ShowBuyTime();
    void HideenBuyTime();
    void OnClickBuy10Btn();
    void OnClickBuy20Btn();
    void OnClickBuyClose();
    void OnBuyCoinSucess(int count);
    void ShowBuyHuoButton();
    void HideenBuyHuoJianButton();
    void OnClickShowBuyHuoJian();
    // The round has ended: neither the rocket button nor its offer stays.
    void HideRocketOffer();
    void OnBuyHuoJian();
    void BuyHuoJianSucess();
    virtual void OnNoBuyHuoJian();
    // Flies the rocket from start to end in `time` seconds, daubing the given cells of the card
    // as it passes them.
    void ShowHuoJianAnimation(engine::Vector2 startPos, engine::Vector2 endPos, float time,
                              engine::Ref<BingoTimeGamePanelCtrl> card, std::vector<int> cells);
    void ShowBoundPoolTip(engine::Callback<> callback);
    void OnClickStartNow();

    int BuyTimeCount() const { return m_BuyTimeCount; }
    int BuyHuoJianCount() const { return m_BuyHuoJianCount; }
    bool RocketPurchasePending() const { return m_PurchasePending; }
    // A rocket still has cells to daub.
    bool IsSweeping() const { return m_OpenSweeps > 0; }

protected:
    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    void Awake() override;
    void Start() override;

private:
    void BuyTime(int seconds, std::int64_t price);
    void FinishReading123();
    void FinishReadGo();
    void ShowTipThenOffer();
    void OpenBuyTimeLater();
    void CloseIntoSummary();
    void FinishStartNow();
    // One frame of a sweep: the rocket flies on with cells still ahead of it, has daubed them all,
    // or has reached its end.
    enum class SweepStep { Flying, Daubed, Landed };
    static SweepStep ChangeHuoJianGirdNode(engine::Object& rocket, engine::Vector2 endPos,
                                           const engine::Ref<BingoTimeGamePanelCtrl>& card,
                                           const std::vector<int>& cells);
    void SweepDaubed();
    engine::Routine Sweep(engine::Ref<engine::Object> rocket, engine::Vector2 endPos,
                          engine::Ref<BingoTimeGamePanelCtrl> card, std::vector<int> cells);
    void Bind(const char* path, void (BingoTimeReadingUICtrl::*handler)());

    engine::Ref<engine::Object> m_all;
    engine::Ref<engine::Object> m_Reading123;
    engine::Ref<engine::Object> m_ReadGo;
    engine::Ref<engine::Object> m_BuyTime;
    engine::Ref<engine::Text> m_BuyTimeCoinText;
    engine::Ref<engine::Object> m_GameOverTip;
    engine::Ref<engine::Object> m_BoundsPoolTip;
    engine::Ref<engine::Object> m_BuyHouJian;
    engine::Ref<engine::Object> m_HuoJianAnimation;
    engine::Ref<engine::Object> m_BuyHuoJianButton;

    int m_BuyTimeCount = 0;
    int m_BuyHuoJianCount = 0;
    bool m_IsShowBuyTime = true;
    bool m_PurchasePending = false;
    int m_OpenSweeps = 0;
    engine::Callback<> m_BoundsPoolClose;
    engine::Callback<> m_ReadingDone;
    engine::Callback<> m_ReadGoDone;
};

} // namespace BingoTime
