/*
 * Computes one property's value at a time and writes it to an object found by path below a root.
 * Applying a curve first finds the target and checks that it has the needed component, then
 * evaluates the keys and writes the result. The writing step dereferences without checks, so it
 * depends on that test coming first.
 */
#include "engine/clip/ClipCurve.h"
#include "engine/time/Clock.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, ClipProperty>, 5> propertyNames{{
    {"localScale", ClipProperty::LocalScale},
    {"anchoredPosition", ClipProperty::AnchoredPosition},
    {"canvasGroupAlpha", ClipProperty::CanvasGroupAlpha},
    {"graphicAlpha", ClipProperty::GraphicAlpha},
    {"active", ClipProperty::Active},
}};

// Must cover whatever the writer below dereferences; a new property needs a case in both.
bool HasWhatItNeeds(const Object& target, ClipProperty property) {
    switch (property) {
    case ClipProperty::AnchoredPosition:
        return target.IsRect();
    case ClipProperty::CanvasGroupAlpha:
        return target.GetComponent<CanvasGroup>() != nullptr;
    case ClipProperty::GraphicAlpha:
        return target.GetComponent<Graphic>() != nullptr;
    case ClipProperty::LocalScale:
    case ClipProperty::Active:
        return true;
    }
    return false;
}

// Single numbers arrive in x alone, and y is ignored for them.
void Write(Object& target, ClipProperty property, Vector2 value) {
    switch (property) {
    case ClipProperty::LocalScale:
        target.SetLocalScale(value);
        break;
    case ClipProperty::AnchoredPosition:
        target.Rect()->anchoredPosition = value;
        break;
    case ClipProperty::CanvasGroupAlpha:
        target.GetComponent<CanvasGroup>()->alpha = value.x;
        break;
    case ClipProperty::GraphicAlpha:
        target.GetComponent<Graphic>()->color.a = value.x;
        break;
    case ClipProperty::Active:
        target.SetActive(value.x != 0);
        break;
    }
}

} // namespace

std::optional<ClipProperty> ClipCurve::PropertyNamed(std::string_view name) {
    for (const auto& [text, property] : propertyNames) {
        if (text == name) {
            return property;
        }
    }
    return std::nullopt;
}

Vector2 ClipCurve::Evaluate(double time) const {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key still ahead, counting a key as reached slightly early, within the
    // tolerance. Of two keys at one time the search passes both, so the later one takes over and
    // the value jumps.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double t, const ClipKey& k) { return t + timeTolerance < k.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const ClipKey& previous = *std::prev(next);
    // Stepped properties hold the last reached key instead of blending.
    if (IsStepped(property)) {
        return previous.value;
    }
    // next->time > previous.time, so the span is never zero.
    const auto fraction =
        std::clamp(static_cast<float>((time - previous.time) / (next->time - previous.time)), 0.0f, 1.0f);
    // The clamp above matters when a key was reached early: the fraction would be slightly
    // negative. From (0, 0) at 0 to (1, 1) at 0.3, time 0.15 gives (0.5, 0.5).
    return Vector2::Lerp(previous.value, next->value, fraction);
}

// Ignores whether there are keys, so a curve without any is not reported as missing its target.
bool ClipCurve::CanApply(const Object& root) const {
    const Object* target = root.Find(path);
    return target != nullptr && HasWhatItNeeds(*target, property);
}

bool ClipCurve::Apply(Object& root, double time) const {
    Object* target = root.Find(path);
    // Without keys the target keeps its value; evaluating would give zeros and overwrite it.
    if (target == nullptr || keys.empty() || !HasWhatItNeeds(*target, property)) {
        return false;
    }
    Write(*target, property, Evaluate(time));
    return true;
}

} // namespace engine
