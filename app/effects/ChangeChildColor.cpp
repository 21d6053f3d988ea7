/*
 * Gathers the graphics below its object once, in Start, then polls the selectable every frame and
 * recolours them when its flag flips. Update chooses nowColor, and UpdateColor carries it to both
 * lists through Tint. Graphics added after Start are in neither list and keep their colour.
 */
#include "app/effects/ChangeChildColor.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

namespace {

template <class G> std::vector<engine::Ref<G>> Collect(const engine::Object& root, bool includeInactive) {
    std::vector<engine::Ref<G>> found;
    for (G* graphic : root.GetComponentsInChildren<G>(includeInactive)) {
        found.emplace_back(graphic);
    }
    return found;
}

} // namespace

void ChangeChildColor::DescribeFields(engine::FieldList<ChangeChildColor>& fields) {
    fields.Field("isCantainNoAcitiveChild", &ChangeChildColor::isCantainNoAcitiveChild);
}

void ChangeChildColor::Start() {
    engine::Selectable* selectable = Owner().GetComponent<engine::Selectable>();
    if (selectable == nullptr) {
        spdlog::warn("ChangeChildColor on {} has no selectable to follow; it does nothing", Owner().Name());
        // thisSelectable stays empty, which makes every later Update return at once.
        return;
    }
    thisSelectable = engine::Ref<engine::Selectable>(selectable);
    childImages = Collect<engine::Image>(Owner(), isCantainNoAcitiveChild);
    childText = Collect<engine::Text>(Owner(), isCantainNoAcitiveChild);
    nowColor = selectable->normalColor;
    nowIsInteractive = selectable->interactable;
}

void ChangeChildColor::Update() {
    const engine::Selectable* selectable = thisSelectable.Get();
    // The selectable's own flag, not its state under enclosing canvas groups.
    if (selectable == nullptr || selectable->interactable == nowIsInteractive) {
        return;
    }
    nowIsInteractive = selectable->interactable;
    // The colour is read at the flip, so a change to the selectable's own colours shows only at
    // the next flip.
    nowColor = nowIsInteractive ? selectable->normalColor : selectable->disabledColor;
    UpdateColor();
}

void ChangeChildColor::UpdateColor() {
    UpdateImage();
    UpdateText();
}

void ChangeChildColor::UpdateImage() {
    Tint(childImages);
}

void ChangeChildColor::UpdateText() {
    Tint(childText);
}

// The template can be defined here because both of its uses are in this source file.
template <class G> void ChangeChildColor::Tint(const std::vector<engine::Ref<G>>& graphics) const {
    for (const engine::Ref<G>& ref : graphics) {
        G* graphic = ref.Get();
        // A reference that yields null is passed over, and so is a graphic on this very object:
        // only those below it take the colour.
        if (graphic != nullptr && &graphic->Owner() != &Owner()) {
            graphic->color = nowColor;
        }
    }
}
