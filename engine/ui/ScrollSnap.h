#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/events/PointerEvents.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class Object;
class ScrollRect;

// A horizontal page list over the scroll view on the same object: the active children of its
// content are the pages, each sized to the viewport and laid side by side. A drag ends on the
// nearest page, or on the next one in the drag's direction when it moved at least
// swipeDistance pixels; the list then eases there over snapDuration seconds. onPageChanged
// reports each new current page.
class ScrollSnap final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    float swipeDistance = 50;
    float snapDuration = 0.25f;
    Event<int> onPageChanged;

    static void DescribeFields(FieldList<ScrollSnap>& fields) {
        fields.Field("swipeDistance", &ScrollSnap::swipeDistance)
            .Field("snapDuration", &ScrollSnap::snapDuration);
    }

    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    // Eases to a page (clamped to the pages there are).
    void GoToPage(int page);
    // Appends an object to the content as the last page.
    void AddPage(Object& page);
    bool IsSnapping() const { return easing; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ScrollRect* List() const;
    Object* Content() const;
    void DistributePages() const;
    // The scroll view's horizontal normalised position at which a page fills the viewport.
    float PagePosition(int page) const;
    int NearestPage() const;

    int currentPage = 0;
    bool easing = false;
    float easeFrom = 0;
    float easeTo = 0;
    double easeElapsed = 0;
};

} // namespace engine
