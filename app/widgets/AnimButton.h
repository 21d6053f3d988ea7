#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// The press-scale button: it grows (or shrinks) while pressed, raises onClick on a release over
// it and shows its enabled state by tinting itself white or grey. It plays no sound; screens do
// that in their handlers. Derived buttons may take over the press.
class AnimButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerExitHandler {
public:
    enum class AaimBtnType { Zoom_Big = 0, Zoom_Small = 1 };
    using ButtonClickedEvent = engine::Event<>;

    AaimBtnType aaimBtnType = AaimBtnType::Zoom_Big;
    // No press scaling at all.
    bool banClickAima = false;
    float scaleBig = 1.1f;
    float scaleSmall = 0.9f;

    static void DescribeFields(engine::FieldList<AnimButton>& fields);

    bool interactable() const { return _interactable; }
    // Tints the button white (interactable) or grey, the whole colour replaced.
    void interactable(bool value);
    ButtonClickedEvent& onClick() { return m_OnClick; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Press();
    // True applies the press scale; false puts the scale back to 1.
    void SetScale(bool make);
    // Raises onClick without any check.
    void InvokeOnClickAction();

private:
    static bool IsPrimary(const engine::PointerEventData& eventData) { return eventData.button == 0; }
    void TintSubtree(engine::Color tint);
    void TintFirstChildImage(engine::Color tint) const;

    std::vector<engine::Ref<engine::Text>> childText;
    std::vector<engine::Ref<engine::Image>> childImage;
    bool childrenCollected = false;
    bool _interactable = true;
    ButtonClickedEvent m_OnClick;
    bool afterClickDown = false;
};
