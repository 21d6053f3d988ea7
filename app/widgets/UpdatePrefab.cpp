/*
 * Creates the copy under the owner's parent, then reads the owner's position, rotation and sibling
 * index, which is why the owner is destroyed last. Without a template or a copy the placeholder
 * stays.
 */
#include "app/widgets/UpdatePrefab.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"

void UpdatePrefab::Start() {
    if (!prefabe) {
        return;
    }
    engine::Object& own = Owner();
    engine::Object* copy = engine::Engine::Current().Instantiate(*prefabe, own.Parent());
    if (copy == nullptr) {
        return;
    }
    copy->SetLocalPosition(own.LocalPosition());
    copy->SetLocalRotation(own.LocalRotation());
    copy->SetSiblingIndex(own.SiblingIndex());
    GetScene().Destroy(&own);
}
