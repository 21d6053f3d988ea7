#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine
class YaZhuPanelCtrl;

// The control bar of the older poker screens: deal/draw, double-up, Bet One, Bet Five, speed and the
// bet-amount picker, with the balance and the coins bet. It drives the screen and follows its events
// to enable what may be pressed. The multi-hand and multi-strike bars derive from it.
class PukerGameBottomUICtrl : public engine::Component {
public:
    static inline engine::Ref<PukerGameBottomUICtrl> instance;

    engine::Ref<YaZhuPanelCtrl> yaZhuPanelCtrl;

    void InitData();
    void IntiYaZhuText(int index);
    void InitSpeedButton();
    void ShowBet();
    void SetButtonInteractable(bool interactable);
    void SetAbleAllButton(bool interactable);
    void SetDoubelButtonInteractable(bool interactable);

    void OnClickDealButton();
    void OnClickDoubleButton();
    void OnClickBetOne();
    void OnClickBetFive();
    void OnClickSpeed();
    void OnClickSelectYazhuButton();
    void OnPlayerDataUpdate();
    void OnPukerDoubleStart();
    void OnPukerDoubelEnd(bool isWin);

    virtual void ChildAwake() {}
    virtual void InitYaZhu();
    virtual void InitUI();
    virtual void OnPukerStartSpin(int times);
    virtual void OnPukerEndSpin(int times);
    virtual void UpdateBet() { ShowBet(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshCash();

private:
    void ScrollPickerToDefault();
    void ShowDealLabel(bool show);

    engine::Ref<engine::Button> _dealButton;
    engine::Ref<engine::Button> _doubleButton;
    engine::Ref<engine::Button> _bet5button;
    engine::Ref<engine::Button> _bet1button;
    engine::Ref<engine::Button> _speedButton;
    engine::Ref<engine::Button> _yazhuSelectButton;
    engine::Ref<engine::Text> _nowYaZhuText;
    engine::Ref<engine::Text> _cashText;
    engine::Ref<engine::Text> _betText;
    engine::Ref<engine::Text> _betOneText;
    int _betAddSgin = 1;
    int _defleatYaZhuIndex = 0;
    std::shared_ptr<const engine::Sprite> dealSprite;
};
