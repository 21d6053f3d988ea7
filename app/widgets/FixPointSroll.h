#pragma once

#include "app/widgets/ChilMove.h"
#include "engine/clip/AnimationCurve.h"
#include "engine/events/PointerEvents.h"

// A drag list that takes the drag itself and scales each child by where it stands in the
// view: the curve maps 0 (bottom edge) through 0.5 (centre) to 1 (top edge) onto a scale.
class FixPointSroll final : public ChilMove,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    engine::AnimationCurve scaleCurve;

    static void DescribeFields(engine::FieldList<FixPointSroll>& fields);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Where a child at local height y stands in a view of the given height, 0 to 1.
    static float ViewFraction(float y, float viewHeight);

protected:
    void MyStart() override;
    void MyUpdate() override;

private:
    void ScaleChildren();
};
