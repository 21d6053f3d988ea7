/*
 * Keeps a few clouds crossing the screen. Start measures the band unless a spawner already has,
 * and sends the first cloud; Update adds another when there is room and the interval has passed. A
 * finished cloud comes back through OnCludMoveFinish, which destroys its object and frees its
 * place. The list owns the clouds, since the scheduled report holds only a weak pointer.
 */
#include "app/motion/CloudCreateCtrl.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float vectorTolerance = 1e-5f;

// Four sides within the tolerance of zero count as not yet measured, so Start measures again.
bool IsUnset(const Vector4& v) {
    return std::abs(v.x) < vectorTolerance && std::abs(v.y) < vectorTolerance &&
           std::abs(v.z) < vectorTolerance && std::abs(v.w) < vectorTolerance;
}

} // namespace

void CloudCreateCtrl::DescribeFields(engine::FieldList<CloudCreateCtrl>& fields) {
    fields.Field("cloudPrefabs", &CloudCreateCtrl::cloudPrefabs)
        .Field("cloudMaxCount", &CloudCreateCtrl::cloudMaxCount)
        .Field("createInterval", &CloudCreateCtrl::createInterval)
        .Field("maxMoveTime", &CloudCreateCtrl::maxMoveTime)
        .Field("minMoveTime", &CloudCreateCtrl::minMoveTime)
        .Field("isCanDo", &CloudCreateCtrl::isCanDo);
}

void CloudCreateCtrl::MeasureScreen() {
    // Screen and world coincide: the canvas maps world space onto window pixels.
    const engine::Vector2 lowerLeft = Owner().InverseTransformPoint({0, 0});
    const engine::Vector2 upperRight = Owner().InverseTransformPoint(engine::Screen::Size());
    // In the order Cloud reads it. An unscaled spawner at the centre of an 800 by 600 screen gives
    // 300, -300, -400, 400.
    moveRect = {upperRight.y, lowerLeft.y, lowerLeft.x, upperRight.x};
}

void CloudCreateCtrl::Start() {
    if (IsUnset(moveRect)) {
        MeasureScreen();
    }
    // Null entries have to go first, because DoCreateCloud dereferences whichever template it
    // draws.
    std::erase(cloudPrefabs, nullptr);
    if (cloudPrefabs.empty()) {
        isCanDo = false;
        return;
    }
    DoCreateCloud();
}

void CloudCreateCtrl::Update() {
    if (!isCanDo) {
        return;
    }
    // A cloud whose picture went another way no longer takes a place.
    std::erase_if(_allClouds, [](const std::shared_ptr<Cloud>& cloud) { return !cloud->obj; });
    // The time also runs while the spawner is full. With an interval of 2 and both places taken
    // for 5 seconds, the next cloud comes at the first update after a place is free.
    lastCreateInterval += engine::Time::Delta();
    if (static_cast<int>(_allClouds.size()) < cloudMaxCount &&
        lastCreateInterval > createInterval + engine::timeTolerance) {
        lastCreateInterval = 0;
        DoCreateCloud();
    }
}

void CloudCreateCtrl::DoCreateCloud() {
    if (cloudPrefabs.empty()) {
        return;
    }
    engine::Random& random = engine::Random::Default();
    // Relies on the integer range leaving out its upper bound: three templates give the indexes 0
    // to 2, and the direction drawn below is 0 or 1.
    const auto& chosen =
        cloudPrefabs[static_cast<std::size_t>(random.Range(0, static_cast<int>(cloudPrefabs.size())))];
    engine::Object* object = engine::Engine::Current().Instantiate(*chosen, &Owner());
    if (object == nullptr) {
        return;
    }
    const int dir = random.Range(0, 2);
    const float moveTime = random.Range(minMoveTime, maxMoveTime);
    auto cloud = std::make_shared<Cloud>(object, dir, moveTime);
    // Bound before the crossing starts, because SartMove schedules the report only when a handler
    // is set.
    cloud->onMoveFinish = engine::Callback<Cloud*>::Bind(this, &CloudCreateCtrl::OnCludMoveFinish);
    _allClouds.push_back(cloud);
    cloud->SartMove(moveRect);
}

void CloudCreateCtrl::OnCludMoveFinish(Cloud* cloud) {
    if (cloud == nullptr) {
        return;
    }
    // The object may already be gone; the entry is removed either way.
    if (engine::Object* object = cloud->obj.Get()) {
        GetScene().Destroy(object);
    }
    std::erase_if(_allClouds, [cloud](const std::shared_ptr<Cloud>& held) { return held.get() == cloud; });
}
