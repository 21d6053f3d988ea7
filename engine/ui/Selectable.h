#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the widgets a player presses: tracks the pointer over and on it and tints its target
// graphic for the normal, highlighted, pressed and disabled looks. It takes input only while
// it and every enclosing canvas group are interactable. Without a target graphic it tints the
// graphic on its own object, if any.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void DescribeFields(FieldList<Selectable>& fields);

    // Its own flag and that of every enclosing canvas group.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // Derived widgets that override it call it first: it keeps the tint in step with the
    // interactable flags, which code and canvas groups change at any time.
    void Update() override;

    // Whether the event is a primary-button event the widget should act on.
    bool Accepts(const PointerEventData& event) const;
    void ApplyState();

private:
    bool pointerInside = false;
    bool pointerDown = false;
};

} // namespace engine
