/*
 * Passes each drag event on to its matching callback, with the owner as target.
 */
#include "app/widgets/DragEventListener.h"

void DragEventListener::Forward(const engine::Callback<const DragEventParm&>& callback,
                                const engine::PointerEventData& eventData) {
    if (!callback.IsEmpty()) {
        // The parameter is a temporary that lives only for this call, so a receiver copies what it
        // wants to keep.
        callback.Invoke(DragEventParm(&Owner(), eventData.position));
    }
}

void DragEventListener::OnBeginDrag(engine::PointerEventData& eventData) {
    Forward(onBeginDrag, eventData);
}

void DragEventListener::OnDrag(engine::PointerEventData& eventData) {
    Forward(onDrag, eventData);
}

void DragEventListener::OnEndDrag(engine::PointerEventData& eventData) {
    Forward(onEndDrag, eventData);
}
