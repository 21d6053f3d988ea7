/*
 * Combines the canvas groups that apply to an object by walking from it up through its parents.
 * The three queries share that walk and differ in the visitor they pass: alphas multiply through
 * to its end, while a flag query stops at the first false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine {

namespace {

template <class F> void ForEachGroup(const Object& object, F&& visit) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !visit(*group)) {
                return;
            }
        }
        // Tested after the object's groups are visited, so a group that ignores its parents still
        // counts itself.
        const CanvasGroup* own = o->GetComponent<CanvasGroup>();
        if (own != nullptr && own->Enabled() && own->ignoreParentGroups) {
            return;
        }
    }
}

} // namespace

void CanvasGroup::DescribeFields(FieldList<CanvasGroup>& fields) {
    fields.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Object& object) {
    bool result = true;
    // The assigned flag is also the visitor's answer; with no enabled group the result stays true.
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const Object& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

} // namespace engine
