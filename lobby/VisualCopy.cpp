/*
 * Rebuilds an object tree as pictures and texts alone. Copy makes the new object, gives it the
 * source's layout, adds whichever of the two components the source has, then calls itself for the
 * children with the new object as their parent, so the tree grows from the top down.
 */
#include "lobby/VisualCopy.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void CopyImage(const engine::Image& from, engine::Object& to) {
    auto* image = to.AddComponent<engine::Image>();
    image->sprite = from.sprite;
    image->type = from.type;
    image->preserveAspect = from.preserveAspect;
    image->fillMethod = from.fillMethod;
    image->fillAmount = from.fillAmount;
    image->fillOrigin = from.fillOrigin;
    image->fillClockwise = from.fillClockwise;
    image->color = from.color;
    // A flying or rising copy may pass over buttons; with this off it does not catch the presses
    // meant for them.
    image->raycastTarget = false;
}

void CopyText(const engine::Text& from, engine::Object& to) {
    auto* text = to.AddComponent<engine::Text>();
    text->text = from.text;
    text->font = from.font;
    text->fontSize = from.fontSize;
    text->alignment = from.alignment;
    text->horizontalOverflow = from.horizontalOverflow;
    text->resizeTextForBestFit = from.resizeTextForBestFit;
    text->resizeTextMinSize = from.resizeTextMinSize;
    text->resizeTextMaxSize = from.resizeTextMaxSize;
    text->supportRichText = from.supportRichText;
    text->color = from.color;
    text->raycastTarget = false;
}

} // namespace

engine::Object& VisualCopy::Copy(const engine::Object& source, engine::Object& parent) {
    engine::Object* copy = source.GetScene().CreateObject(source.Name(), &parent);
    if (const engine::RectTransform* rect = source.Rect()) {
        copy->EnsureRect() = *rect;
    } else {
        copy->SetLocalPosition(source.LocalPosition());
    }
    copy->SetLocalScale(source.LocalScale());
    copy->SetLocalRotation(source.LocalRotation());
    if (const auto* image = source.GetComponent<engine::Image>()) {
        CopyImage(*image, *copy);
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        CopyText(*text, *copy);
    }
    for (const auto& child : source.Children()) {
        if (!child->IsDestroyPending()) {
            // The inner call ends with the copy active, so the child's own flag is put back
            // afterwards; a child hidden in the source stays hidden in the copy.
            Copy(*child, *copy).SetActive(child->ActiveSelf());
        }
    }
    copy->SetActive(true);
    return *copy;
}
