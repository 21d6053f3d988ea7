/*
 * Turns template JSON into a clip, reporting errors to the context and keeping whatever is still
 * usable. The clip reader takes the name, then the events, then each curve, which in turn reads
 * its property, path and keys. The property has to be known before the keys, because it decides
 * which form a key's value must have. Keys and events leave here sorted by time, which curve
 * evaluation and event playback rely on.
 */
#include "engine/clip/AnimationClipReader.h"

#include "engine/json/Json.h"

#include <algorithm>

namespace engine {

namespace {

// Packs each kind of value into a vector so that curves store one key type: numbers go in x with y
// at 0, and flags become 1 or 0 in x. For example, true is kept as (1, 0), and the curve turns any
// x other than 0 back into active.
std::optional<Vector2> ReadKeyValue(const JsonValue& value, ClipProperty property, TemplateContext& context) {
    switch (property) {
    case ClipProperty::LocalScale:
    case ClipProperty::AnchoredPosition:
        if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
            return Vector2{value[0].get<float>(), value[1].get<float>()};
        }
        context.Error("a clip key expects [x, y], got " + Json::Describe(value));
        return std::nullopt;
    case ClipProperty::CanvasGroupAlpha:
    case ClipProperty::GraphicAlpha:
        if (value.is_number()) {
            return Vector2{value.get<float>(), 0};
        }
        context.Error("a clip key expects a number, got " + Json::Describe(value));
        return std::nullopt;
    case ClipProperty::Active:
        if (value.is_boolean()) {
            return Vector2{value.get<bool>() ? 1.0f : 0.0f, 0};
        }
        context.Error("a clip key expects true or false, got " + Json::Describe(value));
        return std::nullopt;
    }
    return std::nullopt;
}

void ReadKeys(const JsonValue& keys, ClipCurve& curve, TemplateContext& context) {
    if (!keys.is_array()) {
        context.Error("clip keys expect a list, got " + Json::Describe(keys));
        return;
    }
    for (const JsonValue& key : keys) {
        // The tests run left to right, so a member is read only after its presence and type are
        // established.
        if (!key.is_object() || !key.contains("time") || !key["time"].is_number() ||
            key["time"].get<double>() < 0 || !key.contains("value")) {
            context.Error("a clip key expects {\"time\": seconds >= 0, \"value\": ...}, got " +
                          Json::Describe(key));
            continue;
        }
        // A value of the wrong form drops this key alone; its error has already been reported.
        if (const auto value = ReadKeyValue(key["value"], curve.property, context)) {
            curve.keys.push_back({key["time"].get<double>(), *value});
        }
    }
    // Stable: two keys at one time make a jump, in the order written.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
}

// Gives nothing only when the node is no object or its property is unknown. Bad keys still yield a
// curve, perhaps with no keys at all, and such a curve writes nothing when applied.
std::optional<ClipCurve> ReadCurve(const JsonValue& node, TemplateContext& context) {
    if (!node.is_object()) {
        context.Error("a clip curve expects an object, got " + Json::Describe(node));
        return std::nullopt;
    }
    // A missing or non-text property becomes an empty name, which matches no known property and is
    // reported below.
    const std::string propertyName = node.contains("property") && node["property"].is_string()
                                         ? node["property"].get<std::string>()
                                         : std::string{};
    const auto property = ClipCurve::PropertyNamed(propertyName);
    if (!property) {
        context.Error("unknown clip property \"" + propertyName + "\"");
        return std::nullopt;
    }
    ClipCurve curve;
    curve.property = *property;
    if (node.contains("path")) {
        FieldReader<std::string>::Read(node["path"], curve.path, context);
    }
    // Absent keys read as an empty list, so they cause no error.
    ReadKeys(node.contains("keys") ? node["keys"] : JsonValue::array(), curve, context);
    return curve;
}

void ReadEvents(const JsonValue& node, AnimationClip& clip, TemplateContext& context) {
    if (!node.is_array()) {
        context.Error("the events of clip " + clip.name + " expect a list");
        return;
    }
    for (const JsonValue& event : node) {
        // An empty function name is refused along with negative times.
        if (!event.is_object() || !event.contains("time") || !event["time"].is_number() ||
            event["time"].get<double>() < 0 || !event.contains("function") ||
            !event["function"].is_string() || event["function"].get<std::string>().empty()) {
            context.Error("a clip event expects {\"time\": seconds >= 0, \"function\": name}, got " +
                          Json::Describe(event));
            continue;
        }
        clip.events.push_back({event["time"].get<double>(), event["function"].get<std::string>()});
    }
    // Playback walks this list forwards or backwards to call handlers in the order passed. Events
    // at equal times keep their written order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

} // namespace

void FieldReader<AnimationClip>::Read(const JsonValue& value, AnimationClip& out, TemplateContext& context) {
    // Without a valid name the target clip is left untouched.
    if (!value.is_object() || !value.contains("name") || !value["name"].is_string()) {
        context.Error("a clip expects {\"name\": text, \"curves\": [...]}, got " + Json::Describe(value));
        return;
    }
    out.name = value["name"].get<std::string>();
    // Emptied first because the readers append; old entries would otherwise mix with the new ones.
    out.curves.clear();
    out.events.clear();
    // Read before the curves, so the early return for a malformed curve list still keeps the name
    // and events.
    if (value.contains("events")) {
        ReadEvents(value["events"], out, context);
    }
    const JsonValue& curves = value.contains("curves") ? value["curves"] : JsonValue::array();
    if (!curves.is_array()) {
        context.Error("the curves of clip " + out.name + " expect a list");
        return;
    }
    for (const JsonValue& node : curves) {
        if (auto curve = ReadCurve(node, context)) {
            out.curves.push_back(std::move(*curve));
        }
    }
}

} // namespace engine
