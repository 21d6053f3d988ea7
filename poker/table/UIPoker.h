#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "poker/rules/Card.h"

#include <memory>

namespace engine {
class Animation;
class Button;
class Image;
class Object;
} // namespace engine

// One card on the table: its back, its face, its held mark, the button that holds it and the
// flip clip. Display cards (banHeldMark) never show the mark and ignore taps.
class UIPoker final : public engine::Component {
public:
    using CardPtr = std::shared_ptr<const Card>;
    static constexpr const char* FlipClip = "Flip";

    int id = 0;
    CardPtr card_Poker;
    engine::Callback<UIPoker*> onSelectChange;
    engine::Ref<engine::Image> _pokerSprite;
    engine::Ref<engine::Button> _pokerButton;
    engine::Ref<engine::Animation> _pokerRotationAnimation;
    engine::Ref<engine::Object> _pokerBack;
    engine::Ref<engine::Object> _pokerSelectMark;
    bool initBackgroundSprite = false;
    bool banHeldMark = false;

    bool selected() const { return _isSelect; }
    bool IsFaceUp() const;
    // The flip to the face, with the card-flip sound; the scheduler's form at speed 1.
    void ShowFace(float speed);
    void FlipToFace() { ShowFace(1); }
    void ShowBack(float speed);
    // Face or back at once, stopping any flip.
    void SetBackAndFace(bool isback);
    void SetPokerCard(CardPtr card);
    void SetSelect(bool isSelect);
    void SetPokerMarkShowAndHidden(bool isShow);
    void SetPokerCanSelect(bool canSelect);
    bool CanSelect() const;
    // A tap: the hold sound, then the tap goes to the table, which decides what it does.
    void OnPokerSelectChange();

protected:
    void Awake() override;

private:
    void ShowMark(bool show) const;

    bool _isSelect = false;
};
