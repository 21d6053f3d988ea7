#pragma once

#include "engine/callback/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a primary-button press and release on it raises onClick, unless it or an
// enclosing canvas group is not interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    static void DescribeFields(FieldList<Button>& fields) { fields.Inherit<Selectable>(); }

    void OnPointerClick(PointerEventData& event) override;
};

} // namespace engine
