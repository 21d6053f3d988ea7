/*
 * Computes where layout groups put their children and how large these become. RebuildLayout first
 * applies the fitters and then the groups, because a group divides the size its own rectangle has
 * at that moment. LayOutLine and LinePreferredSize serve rows and columns alike by addressing
 * vectors through an axis number. Offsets run right and down from the padded top-left corner, and
 * PlaceChild turns them into anchored positions, where y runs up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {

namespace {

// Axis 0 is x and 1 is y, so `1 - axis` is the cross axis. This overload returns a reference so
// that callers can assign through it.
float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void FieldReader<RectOffset>::Read(const JsonValue& value, RectOffset& out, TemplateContext& context) {
    // A list of any other length falls through to the error at the end, which leaves `out` as it
    // was.
    if (const auto sides = ReadNumberList<int>(value); sides && sides->size() == 4) {
        out = {(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]};
        return;
    }
    if (value.is_object()) {
        // Reading into a fresh value means that sides missing from the object become 0 rather than
        // keeping what `out` held.
        RectOffset read;
        const std::pair<const char*, int*> sides[] = {
            {"left", &read.left}, {"right", &read.right}, {"top", &read.top}, {"bottom", &read.bottom}};
        for (const auto& [name, side] : sides) {
            if (value.contains(name)) {
                FieldReader<int>::Read(value[name], *side, context);
            }
        }
        out = read;
        return;
    }
    context.Error("expected [left, right, top, bottom], got " + Json::Describe(value));
}

void LayoutGroup::DescribeFields(FieldList<LayoutGroup>& fields) {
    fields.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::RebuildLayout(Object& root) {
    const auto fitters = root.GetComponentsInChildren<ContentSizeFitter>();
    // Going backwards handles inner fitters before those around them; this relies on the list
    // naming parents before their children.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        if ((*it)->Enabled()) {
            (*it)->ApplySize();
        }
    }
    // Forward order matters too: an outer group may resize a child that is itself a group, which
    // must then lay out with its new size.
    for (LayoutGroup* group : root.GetComponentsInChildren<LayoutGroup>()) {
        if (group->Enabled()) {
            group->ApplyLayout();
        }
    }
}

std::vector<Object*> LayoutGroup::LayoutChildren() const {
    std::vector<Object*> laidOut;
    for (const auto& child : Owner().Children()) {
        if (child->ActiveInHierarchy() && !child->IsDestroyPending() && child->IsRect()) {
            laidOut.push_back(child.get());
        }
    }
    return laidOut;
}

Vector2 LayoutGroup::PaddingSize() const {
    return {static_cast<float>(padding.left + padding.right),
            static_cast<float>(padding.top + padding.bottom)};
}

Vector2 LayoutGroup::InnerSize() const {
    return Owner().RectSize() - PaddingSize();
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const Vector2 fraction = AnchorFraction(childAlignment);
    // Anchor fractions count y from the bottom while layout offsets count from the top, hence the
    // flip.
    return axis == 0 ? fraction.x : 1 - fraction.y;
}

void LayoutGroup::PlaceChild(Object& child, Vector2 offset, Vector2 size) const {
    RectTransform& rect = child.EnsureRect();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = size;
    // The position is that of the pivot, not of a corner. With left and top padding 10, no offset,
    // size 100 by 40 and a centred pivot it is (60, -30).
    rect.anchoredPosition = {static_cast<float>(padding.left) + offset.x + size.x * rect.pivot.x,
                             -(static_cast<float>(padding.top) + offset.y) - size.y * (1 - rect.pivot.y)};
}

void LayoutGroup::LayOutLine(int axis, const LineOptions& options) const {
    const std::vector<Object*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int cross = 1 - axis;
    const Vector2 inner = InnerSize();
    const float count = static_cast<float>(children.size());
    const float used =
        std::accumulate(children.begin(), children.end(), options.spacing * (count - 1),
                        [&](float sum, const Object* c) { return sum + On(c->RectSize(), axis); });
    const float spare = On(inner, axis) - used;
    // Inner width 300 with children of 50 and 100 and spacing 10 uses 160, so 140 is spare and
    // each grows by 70. The slots of 120 and 170 start at 0 and 130 and end at 300.
    const float grow = options.forceExpand[axis] && spare > 0 ? spare / count : 0;
    const float alignMain = AlignmentAlong(axis);
    const float alignCross = AlignmentAlong(cross);
    // Grown slots already fill the line. Otherwise alignment moves the block as a whole; when the
    // children overflow, `spare` is negative and the block may start before the padded edge.
    float cursor = grow > 0 ? 0 : spare * alignMain;
    for (Object* child : children) {
        Vector2 size = child->RectSize();
        const float slot = On(size, axis) + grow;
        // A controlled child takes its whole slot. Any other keeps its size and is aligned within
        // the slot below: 50 in a slot of 120, centred, starts 35 in.
        if (options.controlSize[axis]) {
            On(size, axis) = slot;
        }
        if (options.controlSize[cross] && options.forceExpand[cross]) {
            On(size, cross) = On(inner, cross);
        }
        Vector2 offset;
        On(offset, axis) = cursor + (slot - On(size, axis)) * alignMain;
        On(offset, cross) = (On(inner, cross) - On(size, cross)) * alignCross;
        PlaceChild(*child, offset, size);
        cursor += slot + options.spacing;
    }
}

Vector2 LayoutGroup::LinePreferredSize(int axis, float spacing) const {
    const std::vector<Object*> children = LayoutChildren();
    Vector2 size = PaddingSize();
    // Returning here also keeps the unsigned `size() - 1` below from wrapping round.
    if (children.empty()) {
        return size;
    }
    float along = spacing * static_cast<float>(children.size() - 1);
    float across = 0;
    for (const Object* child : children) {
        along += On(child->RectSize(), axis);
        // Lengths add up along the line, but across it the largest child decides.
        across = std::max(across, On(child->RectSize(), 1 - axis));
    }
    On(size, axis) += along;
    On(size, 1 - axis) += across;
    return size;
}

} // namespace engine
