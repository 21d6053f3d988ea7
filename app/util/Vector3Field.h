#pragma once

#include "app/util/Vector3.h"
#include "engine/resources/FieldReader.h"

// [x, y, z] on templates.
template <> struct engine::FieldReader<Vector3> {
    static void Read(const JsonValue& value, Vector3& out, TemplateContext& context) {
        if (const auto xyz = ReadNumberList<float>(value); xyz && xyz->size() == 3) {
            out = {(*xyz)[0], (*xyz)[1], (*xyz)[2]};
        } else {
            context.Error("expected [x, y, z], got " + Json::Describe(value));
        }
    }
};
