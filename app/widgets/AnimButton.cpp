/*
 * Turns pointer events into a press scale and a click event, and a change of the interactable flag
 * into a tint. A primary press marks itself in afterClickDown and scales the owner; the click
 * raises the event and scales back, while leaving the button only scales back. The tint goes to
 * the first child's image or to the whole subtree, depending on the owner's own image.
 */
#include "app/widgets/AnimButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

namespace {

// Both tints have alpha 1, so writing one to a fully transparent image would make it visible.
constexpr engine::Color enabledTint{1, 1, 1, 1};
constexpr engine::Color disabledTint{0.5f, 0.5f, 0.5f, 1};

template <class G> std::vector<engine::Ref<G>> CollectActive(const engine::Object& root) {
    std::vector<engine::Ref<G>> found;
    for (G* graphic : root.GetComponentsInChildren<G>()) {
        found.emplace_back(graphic);
    }
    return found;
}

template <class G> void Tint(const std::vector<engine::Ref<G>>& graphics, engine::Color tint) {
    for (const engine::Ref<G>& ref : graphics) {
        // The lists outlive the search that filled them, so a graphic may be gone by now.
        if (G* graphic = ref.Get()) {
            graphic->color = tint;
        }
    }
}

} // namespace

void AnimButton::DescribeFields(engine::FieldList<AnimButton>& fields) {
    fields.Field("aaimBtnType", &AnimButton::aaimBtnType)
        .Field("banClickAima", &AnimButton::banClickAima)
        .Field("scaleBig", &AnimButton::scaleBig)
        .Field("scaleSmall", &AnimButton::scaleSmall)
        .Field("_interactable", &AnimButton::_interactable);
}

void AnimButton::interactable(bool value) {
    // An unchanged value tints nothing, so colours set elsewhere stay.
    if (value == _interactable) {
        return;
    }
    _interactable = value;
    const engine::Color tint = value ? enabledTint : disabledTint;
    const engine::Image* own = Owner().GetComponent<engine::Image>();
    if (own == nullptr) {
        spdlog::warn("AnimButton {} has no image of its own; its whole subtree is tinted", Owner().Name());
    }
    // An invisible own image is a bare hit area: the look is the first child's image.
    if (own != nullptr && own->color.a == 0) {
        TintFirstChildImage(tint);
    } else {
        TintSubtree(tint);
    }
    if (!value) {
        banClickAima = false;
    }
}

// The lists are filled on the first call and then reused; graphics added below the owner later are
// not in them. The owner's image is looked up afresh each time.
void AnimButton::TintSubtree(engine::Color tint) {
    if (!childrenCollected) {
        childrenCollected = true;
        childText = CollectActive<engine::Text>(Owner());
        childImage = CollectActive<engine::Image>(Owner());
    }
    if (auto* own = Owner().GetComponent<engine::Image>()) {
        own->color = tint;
    }
    Tint(childText, tint);
    Tint(childImage, tint);
}

void AnimButton::TintFirstChildImage(engine::Color tint) const {
    engine::Object* first = Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
    if (auto* image = first != nullptr ? first->GetComponent<engine::Image>() : nullptr) {
        image->color = tint;
    }
}

void AnimButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (!_interactable || !IsPrimary(eventData)) {
        return;
    }
    // Set even when the component is inactive and no scale is applied.
    afterClickDown = true;
    if (IsActiveAndEnabled()) {
        SetScale(true);
    }
}

void AnimButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!_interactable || !IsPrimary(eventData)) {
        return;
    }
    // Listeners run before the scale returns to normal.
    m_OnClick.Raise();
    SetScale(false);
}

// There is no interactable check here, so a button disabled in mid-press still shrinks back.
// Without a press under way, a passing pointer leaves the scale alone.
void AnimButton::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (afterClickDown) {
        SetScale(false);
    }
}

// Leaves afterClickDown as it is, so a pointer exit alone does not undo this scale.
void AnimButton::Press() {
    if (IsActiveAndEnabled()) {
        SetScale(true);
    }
}

void AnimButton::SetScale(bool make) {
    if (banClickAima) {
        return;
    }
    if (make) {
        // With the defaults, Zoom_Big gives 1.1 and the other type 0.9.
        const float s = aaimBtnType == AaimBtnType::Zoom_Big ? scaleBig : scaleSmall;
        Owner().SetLocalScale({s, s});
        return;
    }
    Owner().SetLocalScale({1, 1});
    afterClickDown = false;
}

void AnimButton::InvokeOnClickAction() {
    m_OnClick.Raise();
}
