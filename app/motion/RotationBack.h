#pragma once

#include "app/util/Vector3.h"
#include "app/util/Vector3Field.h"
#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

// Spins its object at a constant speed, in degrees per second about x, y and z. The screens
// are flat, so only the turn about z shows.
class RotationBack final : public engine::Component {
public:
    Vector3 rotatSpeed{0, 0, 30};

    static void DescribeFields(engine::FieldList<RotationBack>& fields) {
        fields.Field("rotatSpeed", &RotationBack::rotatSpeed);
    }

protected:
    void Update() override;
};
