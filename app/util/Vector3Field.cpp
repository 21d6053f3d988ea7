/*
 * Fills a Vector3 from a JSON list of exactly three numbers; anything else reports an error and
 * leaves out untouched.
 */
#include "app/util/Vector3Field.h"

#include "engine/json/Json.h"

void engine::FieldReader<Vector3>::Read(const JsonValue& value, Vector3& out, TemplateContext& context) {
    if (const auto xyz = ReadNumberList<float>(value); xyz && xyz->size() == 3) {
        out = {(*xyz)[0], (*xyz)[1], (*xyz)[2]};
    } else {
        context.Error("expected [x, y, z], got " + Json::Describe(value));
    }
}
