/*
 * Turns a pointer click that passes Accepts into an onClick event.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) {
        onClick.Raise();
    }
}

} // namespace engine
