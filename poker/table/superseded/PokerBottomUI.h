#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Text;
struct Sprite;
} // namespace engine
class AnimButton;
class YaZhuPanelCtrl;

// An earlier bottom bar of the video poker table: deal/draw, double-up, Bet One, Bet Five, speed and
// the denomination picker, with the balance and the coins. It drives the live table through its
// controller and shares the table's stored coins, speed and denomination.
class PokerBottomUI : public engine::Component {
public:
    static inline engine::Ref<PokerBottomUI> instance;

    // "$ " and the cents as dollars in their shortest decimal form ("$ 0.05", "$ 0.5", "$ 25").
    static std::string DenominationText(std::int64_t cents);

    void ShowBet();
    void IntiYaZhuText(int index);
    int DefaultYaZhuIndex() const { return _defleatYaZhuIndex; }

    void OnClickDealButton();
    void OnClickDoubleButton();
    void OnClickBetOne();
    void OnClickBetFive();
    void OnClickSpeed();
    void OnClickSelectYazhuButton();

    virtual void InitDownBetInfo();
    virtual void InitUI();
    virtual void OnPokerStartSpin(int n);
    virtual void OnPokerEndSpin(int n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScrollPickerToDefault();
    void ShowSpeed();
    void ShowDealLabel(bool show);
    void RefreshCash();
    void SetSeriesInteractable(bool open);
    void SetAllInteractable(bool open);
    void OnPlayerDataUpdate();
    void OnPokerDoubleStart();
    void OnPokerDoubleEnd(bool won);

    engine::Ref<AnimButton> _dealButton;
    engine::Ref<AnimButton> _doubleButton;
    engine::Ref<AnimButton> _bet5button;
    engine::Ref<AnimButton> _bet1button;
    engine::Ref<AnimButton> _speedButton;
    engine::Ref<AnimButton> _yazhuSelectButton;
    engine::Ref<engine::Text> _nowYaZhuText;
    engine::Ref<engine::Text> _cashText;
    engine::Ref<engine::Text> _betText;
    engine::Ref<engine::Text> _betOneText;
    engine::Ref<YaZhuPanelCtrl> _picker;
    std::shared_ptr<const engine::Sprite> _dealSprite;
    int _betAddSgin = 1;
    int _defleatYaZhuIndex = 0;
};
