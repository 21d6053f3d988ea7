/*
 * Lets other code follow the drags of an object by setting callbacks instead of implementing the
 * drag interfaces. The three handlers share one forwarding step, which turns the pointer event
 * into a DragEventParm.
 */
#pragma once

#include "app/widgets/DragEventParm.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/events/PointerEvents.h"

// Forwards the begin-drag, drag and end-drag events of its object to whichever callbacks are set.
class DragEventListener final : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    // Each of the three may be left empty on its own; its event is then dropped.
    engine::Callback<const DragEventParm&> onBeginDrag;
    engine::Callback<const DragEventParm&> onDrag;
    engine::Callback<const DragEventParm&> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Forward(const engine::Callback<const DragEventParm&>& callback,
                 const engine::PointerEventData& eventData);
};
