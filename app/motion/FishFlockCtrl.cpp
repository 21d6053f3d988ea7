/*
 * Turns marker objects into a flock's points, in their listed order, and starts the flock on its
 * journey.
 */
#include "app/motion/FishFlockCtrl.h"

#include "app/motion/FlockCtrl.h"
#include "engine/core/Object.h"

#include <spdlog/spdlog.h>

void FishFlockCtrl::Start() {
    if (targetPoss.empty()) {
        return;
    }
    auto* flock = Owner().GetComponent<FlockCtrl>();
    if (flock == nullptr) {
        spdlog::warn("Flock markers on {} have no flock beside them", Owner().Path());
        return;
    }
    std::vector<engine::Vector2> points;
    // Markers whose object is gone are left out; with fewer than two points left, StartMove keeps
    // the flock where it is.
    for (const auto& marker : targetPoss) {
        if (const engine::Object* point = marker.Get()) {
            points.push_back(point->LocalPosition());
        }
    }
    // The order matters: Sethead searches the members gathered here, and StartMove needs both the
    // leader and the points. The index -1 fits no member, so the first one typed Head leads.
    flock->SetAllItems(std::nullopt);
    flock->Sethead(-1);
    flock->targetPoss = std::move(points);
    flock->StartMove();
}
