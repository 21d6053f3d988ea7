#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>

// A placeholder that replaces itself with a copy of a template, in its own place among its
// siblings, at its own position and rotation; the copy keeps the template's scale.
class UpdatePrefab final : public engine::Component {
public:
    std::shared_ptr<const engine::Template> prefabe;

    static void DescribeFields(engine::FieldList<UpdatePrefab>& fields) {
        fields.Field("prefabe", &UpdatePrefab::prefabe);
    }

protected:
    void Start() override;
};
