/*
 * Turns the scroll view on the same object into a row of pages and eases it to one of them after a
 * drag or on request. Pages are laid out first, since page positions are fractions of the scroll
 * range and that range depends on the content's width. GoToPage then records the start and end of
 * the ease, and Update drives the scroll view along it through its horizontal normalised position.
 * Counting and layout share the IsPage test, so page indices skip inactive children.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// A child waiting to be destroyed must not count, or it would leave a gap in the row.
bool IsPage(const Object& child) {
    return child.ActiveSelf() && !child.IsDestroyPending();
}

// Starts fast and settles gently: halfway through the time, 1 - 0.125 = 0.875 of the distance is
// covered.
float EaseOutCubic(float t) {
    const float rest = 1 - t;
    return 1 - rest * rest * rest;
}

} // namespace

ScrollRect* ScrollSnap::List() const {
    return Owner().GetComponent<ScrollRect>();
}

Object* ScrollSnap::Content() const {
    const ScrollRect* list = List();
    return list != nullptr ? list->content.Get() : nullptr;
}

int ScrollSnap::PageCount() const {
    const Object* content = Content();
    if (content == nullptr) {
        return 0;
    }
    const auto& children = content->Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const auto& c) { return IsPage(*c); }));
}

// Anchors each page to the content's left edge and places centres at half-page steps: with 300
// wide pages they sit at 150, 450 and 750.
void ScrollSnap::DistributePages() const {
    const ScrollRect* list = List();
    Object* content = Content();
    if (content == nullptr || !content->IsRect()) {
        return;
    }
    const Object* view = list->viewport.Get();
    const Vector2 pageSize = (view != nullptr ? *view : Owner()).RectSize();
    int index = 0;
    for (const auto& child : content->Children()) {
        if (!IsPage(*child)) {
            continue;
        }
        RectTransform& rect = child->EnsureRect();
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = pageSize;
        rect.anchoredPosition = {pageSize.x * (static_cast<float>(index) + 0.5f), 0};
        ++index;
    }
    RectTransform& rect = *content->Rect();
    const float parentWidth = content->Parent() != nullptr ? content->Parent()->RectSize().x : 0;
    // The width is the anchor span times the parent's width plus sizeDelta, so the span's share is
    // taken off. Three 300 wide pages in a 300 wide parent need 900 with point anchors, but 600
    // with anchors stretched from 0 to 1.
    rect.sizeDelta.x =
        pageSize.x * static_cast<float>(index) - parentWidth * (rect.anchorMax.x - rect.anchorMin.x);
}

// The last page sits at 1, so three pages are at 0, 0.5 and 1. A single page is at 0, which also
// avoids dividing by zero.
float ScrollSnap::PagePosition(int page) const {
    const int count = PageCount();
    return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
}

int ScrollSnap::NearestPage() const {
    const int count = PageCount();
    const ScrollRect* list = List();
    if (count <= 1 || list == nullptr) {
        return 0;
    }
    // With three pages, a position of 0.3 becomes 0.6 and rounds to page 1. The clamp covers
    // positions outside 0..1.
    const float position = list->HorizontalNormalizedPosition() * static_cast<float>(count - 1);
    return std::clamp(static_cast<int>(std::lround(position)), 0, count - 1);
}

void ScrollSnap::GoToPage(int page) {
    ScrollRect* list = List();
    // Ruling out zero pages first keeps the clamp range below valid.
    const int count = PageCount();
    if (list == nullptr || count == 0) {
        spdlog::warn("Page list {} has no pages to go to", Owner().Path());
        return;
    }
    if (page < 0 || page >= count) {
        spdlog::warn("Page list {}: page {} is out of 0..{}; going to the nearest end", Owner().Path(), page,
                     count - 1);
        page = std::clamp(page, 0, count - 1);
    }
    DistributePages();
    list->StopMovement();
    // Starts from wherever the list is now, so a new request can interrupt a running ease without
    // a jump.
    easeFrom = list->HorizontalNormalizedPosition();
    easeTo = PagePosition(page);
    easeElapsed = 0;
    // A duration of zero or less jumps at once and never reaches the division in Update.
    easing = snapDuration > 0;
    if (!easing) {
        list->SetHorizontalNormalizedPosition(easeTo);
    }
    if (page != currentPage) {
        // Stored before the event so listeners see the new page. The event comes as the ease
        // starts, not when it ends.
        currentPage = page;
        onPageChanged.Raise(page);
    }
}

void ScrollSnap::AddPage(Object& page) {
    Object* content = Content();
    if (content == nullptr) {
        spdlog::warn("Page list {} has no content to add {} to", Owner().Path(), page.Name());
        return;
    }
    page.SetParent(content, false);
    DistributePages();
}

void ScrollSnap::OnBeginDrag(PointerEventData& event) {
    if (event.button == 0) {
        easing = false;
    }
}

void ScrollSnap::OnEndDrag(PointerEventData& event) {
    if (event.button != 0 || PageCount() == 0) {
        return;
    }
    int target = NearestPage();
    const float travel = event.position.x - event.pressPosition.x;
    // The swipe rule applies only if the nearest page is still the current one; otherwise a long
    // drag would advance one page too many. On page 1 with a distance of 50, a short drag of -80
    // goes left, to page 2.
    if (target == currentPage && std::abs(travel) >= swipeDistance) {
        target = std::clamp(currentPage + (travel < 0 ? 1 : -1), 0, PageCount() - 1);
    }
    GoToPage(target);
}

void ScrollSnap::Awake() {
    ScrollRect* list = List();
    if (list == nullptr) {
        spdlog::error("Page list {} needs a scroll view on its object", Owner().Path());
        return;
    }
    list->inertia = false; // the snap is the only motion after a release
}

void ScrollSnap::Start() {
    DistributePages();
    // An ease requested before Start is left to run instead of being overridden.
    if (ScrollRect* list = List(); list != nullptr && !easing) {
        list->SetHorizontalNormalizedPosition(PagePosition(currentPage));
    }
}

void ScrollSnap::Update() {
    ScrollRect* list = List();
    // Waiting for the drag to end means it does not matter whether this component or the scroll
    // view handles the release first.
    if (!easing || list == nullptr || list->IsDragging()) {
        return;
    }
    easeElapsed += Engine::Current().GetClock().UnscaledDeltaTime();
    const float t = std::min(1.0f, static_cast<float>(easeElapsed / snapDuration));
    list->SetHorizontalNormalizedPosition(easeFrom + (easeTo - easeFrom) * EaseOutCubic(t));
    easing = t < 1;
}

} // namespace engine
