#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Object;
}

// Marks a popup in its template: while it is the topmost open popup, the back key clicks its
// close control, so the popup closes exactly as that control closes it.
class BackKeyPopup final : public engine::Component {
public:
    engine::Ref<engine::Object> closeButton;

    static void DescribeFields(engine::FieldList<BackKeyPopup>& fields) {
        fields.Field("closeButton", &BackKeyPopup::closeButton);
    }

    // Clicks the close control through the event system: a hidden, non-interactable or covered
    // control ignores it, as it would ignore the pointer.
    void ClickClose() const;

protected:
    void OnEnable() override;
};
