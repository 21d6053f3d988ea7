#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {

class Object;

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
};

// [left, right, top, bottom] or {"left": l, "right": r, "top": t, "bottom": b}
template <> struct FieldReader<RectOffset> {
    static void Read(const JsonValue& value, RectOffset& out, TemplateContext& context);
};

// Base of the components that place the active children of their object (children with a
// rectangle, in child order). A laid-out child is anchored at the group's top-left corner.
// Layout runs once a frame before drawing, or at once through RebuildLayout.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void DescribeFields(FieldList<LayoutGroup>& fields);

    // Places (and, where the group says so, sizes) the children now.
    virtual void ApplyLayout() = 0;
    // The size that holds the children with padding and spacing.
    virtual Vector2 PreferredSize() const = 0;

    // Sizes every content size fitter (deepest first), then lays out every layout group
    // (outermost first), in the active tree below and including `root`.
    static void RebuildLayout(Object& root);

protected:
    struct LineOptions {
        float spacing;
        bool controlSize[2];
        bool forceExpand[2];
    };

    std::vector<Object*> LayoutChildren() const;
    Vector2 PaddingSize() const;
    Vector2 InnerSize() const;
    // 0 at the left (x) or top (y), 1 at the right or bottom: where alignment puts spare room.
    float AlignmentAlong(int axis) const;
    // Puts a child at `offset` (rightwards and downwards from the padded top-left corner).
    void PlaceChild(Object& child, Vector2 offset, Vector2 size) const;
    // One row (axis 0) or one column (axis 1) of children.
    void LayOutLine(int axis, const LineOptions& options) const;
    Vector2 LinePreferredSize(int axis, float spacing) const;
};

// A row (axis 0) or a column (axis 1). Children keep their size unless the group controls it;
// with force-expand the spare room is shared out among them (filling it when controlled).
template <int Axis> class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void DescribeFields(FieldList<LineLayoutGroup>& fields) {
        fields.template Inherit<LayoutGroup>()
            .Field("spacing", &LineLayoutGroup::spacing)
            .Field("childControlWidth", &LineLayoutGroup::childControlWidth)
            .Field("childControlHeight", &LineLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &LineLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &LineLayoutGroup::childForceExpandHeight);
    }

    void ApplyLayout() override {
        LayOutLine(Axis, {spacing,
                          {childControlWidth, childControlHeight},
                          {childForceExpandWidth, childForceExpandHeight}});
    }
    Vector2 PreferredSize() const override { return LinePreferredSize(Axis, spacing); }
};

} // namespace engine
