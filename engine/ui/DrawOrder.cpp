/*
 * Gathers the enabled graphics under enabled canvases by a depth-first walk, then sorts them by
 * canvas order. Each graphic carries the order of its nearest enabled canvas, passed down the
 * recursion by value so that siblings do not affect each other.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    int order;
    Graphic* graphic;
};

void Collect(Object& object, bool underCanvas, int order, std::vector<Entry>& out) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
        underCanvas = true;
        order = canvas->sortingOrder;
    }
    if (underCanvas) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled()) {
                out.push_back({order, graphic});
            }
        }
    }
    for (const auto& child : object.Children()) {
        // Skipping a child here drops its whole subtree.
        if (child->ActiveInHierarchy() && !child->IsDestroyPending()) {
            Collect(*child, underCanvas, order, out);
        }
    }
}

} // namespace

std::vector<Graphic*> CollectGraphicsInDrawOrder(Scene& scene) {
    std::vector<Entry> entries;
    Collect(scene.Root(), false, 0, entries);
    // The sort must be stable: graphics of equal order keep the walk's sequence, parents before
    // children.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Graphic*> graphics;
    graphics.reserve(entries.size());
    for (const Entry& e : entries) {
        graphics.push_back(e.graphic);
    }
    return graphics;
}

} // namespace engine
