#pragma once

#include "engine/clip/AnimationClip.h"
#include "engine/resources/FieldReader.h"

namespace engine {

// A clip in a template:
// {"name": "Open", "curves": [{"path": "Panel", "property": "localScale",
//   "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [1, 1]}]}]}
// Properties: localScale and anchoredPosition take [x, y], canvasGroupAlpha and graphicAlpha a
// number, active a flag. Keys are sorted by time; a malformed curve or key is reported and left
// out, and the rest of the clip is kept. Optional "events": [{"time": 0.5, "function": "OnEnd"}]
// name the handlers the clip calls at those times.
template <> struct FieldReader<AnimationClip> {
    static void Read(const JsonValue& value, AnimationClip& out, TemplateContext& context);
};

} // namespace engine
