#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class Object;

// Fades, disables or lets input through a whole subtree. Nested groups multiply their alpha
// and combine their flags, unless a group ignores its parents.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void DescribeFields(FieldList<CanvasGroup>& fields);

    // The combined effect of every enabled group on `object` and its ancestors.
    static float EffectiveAlpha(const Object& object);
    static bool IsInteractable(const Object& object);
    static bool BlocksRaycasts(const Object& object);
};

} // namespace engine
