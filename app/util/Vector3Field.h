#pragma once

#include "app/util/Vector3.h"
#include "engine/resources/FieldReader.h"

// [x, y, z] on templates.
template <> struct engine::FieldReader<Vector3> {
    static void Read(const JsonValue& value, Vector3& out, TemplateContext& context);
};
