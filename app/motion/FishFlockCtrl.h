#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

// Sets up the flock on its object from marker objects: their local positions become the
// points, the members are found below the flock, and the journey starts.
class FishFlockCtrl final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targetPoss;

    static void DescribeFields(engine::FieldList<FishFlockCtrl>& fields) {
        fields.Field("targetPoss", &FishFlockCtrl::targetPoss);
    }

protected:
    void Start() override;
};
