/*
 * Builds a row of dots shortly after start, then moves a marker to the matching dot whenever the
 * scroll snap reports a page change. Start subscribes at once but delays the building, and
 * GoToPage drops events until InitPoints has finished. The building reads the snap's current page
 * at that moment, so the marker still begins on the right dot. Pages count from 0 here and equal
 * the child index of their dot.
 */
#include "lobby/catalogue/PageNavCtrl.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/VisualCopy.h"

#include <spdlog/spdlog.h>

void PageNavCtrl::DescribeFields(engine::FieldList<PageNavCtrl>& fields) {
    fields.Field("Points", &PageNavCtrl::Points)
        .Field("Fouce", &PageNavCtrl::Fouce)
        .Field("ScrollSnap", &PageNavCtrl::ScrollSnap);
}

void PageNavCtrl::Start() {
    engine::ScrollSnap* snap = ScrollSnap.Get();
    if (snap == nullptr) {
        return;
    }
    snap->onPageChanged.Subscribe(engine::Callback<int>::Bind(this, &PageNavCtrl::GoToPage));
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &PageNavCtrl::AutoInit), initDelay);
}

void PageNavCtrl::AutoInit() {
    if (const engine::ScrollSnap* snap = ScrollSnap.Get()) {
        InitPoints(snap->PageCount(), snap->CurrentPage());
    }
}

void PageNavCtrl::InitPoints(int pageCount, int nowPage) {
    engine::Object* points = Points.Get();
    const engine::Object* temp = points != nullptr ? points->Child(0) : nullptr;
    if (temp == nullptr) {
        spdlog::error("Page dots {} have no dot to copy", Owner().Path());
        return;
    }
    // Existing dots are kept, so the first one is both the model and the dot of page 0: with one
    // dot and 4 pages, three copies are made.
    for (int i = 0; i < pageCount; ++i) {
        GetChild(*points, i, *temp);
    }
    // The layout must be rebuilt before a dot's position is read, or the marker would be placed by
    // positions that ignore the new copies.
    engine::LayoutGroup::RebuildLayout(*points);
    const engine::Object* current = points->Child(static_cast<std::size_t>(std::max(nowPage, 0)));
    if (engine::Object* marker = Fouce.Get(); marker != nullptr && current != nullptr) {
        marker->SetWorldPosition(current->WorldPosition());
    }
    isInitFinish = true;
}

void PageNavCtrl::GoToPage(int page) {
    engine::Object* points = Points.Get();
    engine::Object* marker = Fouce.Get();
    if (!isInitFinish || points == nullptr || marker == nullptr || page < 0) {
        return;
    }
    const engine::Object* dot = points->Child(static_cast<std::size_t>(page));
    if (dot == nullptr) {
        return;
    }
    // LocalMove works in the space of the marker's parent, which need not be the dots' container,
    // so the dot's world position is converted first.
    engine::Tween::LocalMove(marker, ToLocalPos(dot->WorldPosition(), marker->Parent()), moveSeconds);
}

engine::Vector2 PageNavCtrl::ToLocalPos(engine::Vector2 world, const engine::Object* node) {
    return node != nullptr ? node->InverseTransformPoint(world) : world;
}

engine::Object* PageNavCtrl::GetChild(engine::Object& container, int index, const engine::Object& temp) {
    if (engine::Object* existing = container.Child(static_cast<std::size_t>(index))) {
        return existing;
    }
    return &VisualCopy::Copy(temp, container);
}
