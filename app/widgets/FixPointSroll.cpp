/*
 * Passes drag movement on to the inherited OtherMoveVert and, on every MyUpdate, sets each child's
 * scale from its height in the view. With an empty curve the dragging still works and the scales
 * are left alone.
 */
#include "app/widgets/FixPointSroll.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <spdlog/spdlog.h>

void FixPointSroll::DescribeFields(engine::FieldList<FixPointSroll>& fields) {
    fields.Inherit<ChilMove>().Field("scaleCurve", &FixPointSroll::scaleCurve);
}

float FixPointSroll::ViewFraction(float y, float viewHeight) {
    if (!(viewHeight > 0)) {
        return 0.5f;
    }
    // Heights count from the view's centre: in a view 400 high, y = 100 gives 0.75, and y = 300 is
    // held at 1.
    return std::clamp(y / viewHeight + 0.5f, 0.0f, 1.0f);
}

void FixPointSroll::MyStart() {
    ChilMove::MyStart();
    if (scaleCurve.IsEmpty()) {
        spdlog::warn("Drag list {} has no scale curve; its children keep their scale", Owner().Path());
    }
}

void FixPointSroll::MyUpdate() {
    // The base update comes first, so the scales fit the positions it leaves.
    ChilMove::MyUpdate();
    ScaleChildren();
}

void FixPointSroll::ScaleChildren() {
    if (scaleCurve.IsEmpty()) {
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (engine::Object* child = ChildAt(i)) {
            const float scale = scaleCurve.Evaluate(ViewFraction(ChildLocalPos(i).y, ThisSize().y));
            child->SetLocalScale({scale, scale});
        }
    }
}

void FixPointSroll::OnBeginDrag(engine::PointerEventData& /*eventData*/) {}

void FixPointSroll::OnDrag(engine::PointerEventData& eventData) {
    OtherMoveVert(eventData.delta);
}

void FixPointSroll::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    StopOtherMove();
}
