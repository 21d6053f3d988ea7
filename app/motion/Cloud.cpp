/*
 * Runs one crossing: it draws a height in the upper part of the band, puts the object beyond one
 * side edge, tweens it beyond the other and schedules the finish report for the same duration. The
 * report does not come from the tween, so onMoveFinish has to be set before the start; left empty,
 * nothing is scheduled.
 */
#include "app/motion/Cloud.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

namespace {

// How far beyond the band's edges a crossing starts and ends.
constexpr float margin = 100;

} // namespace

Cloud::Cloud(engine::Object* cloudObject, int direction, float time)
    : obj(cloudObject), dir(direction), moveTime(time) {}

void Cloud::SartMove(const Vector4& band) {
    engine::Object* object = obj.Get();
    if (object == nullptr) {
        return;
    }
    object->SetActive(true);
    const float top = band.x;
    // A quarter of the band's height. With top 400 and bottom -400, q is 200 and y falls between 0
    // and 300, clear of the top edge.
    const float q = (band.x - band.y) * 0.25f;
    engine::Random& random = engine::Random::Default();
    const float y = random.Range(top - 2 * q, top - q * 0.5f);
    // Tilts the path: the right end lies up to about 100 units above or below the left one,
    // whichever way the cloud goes.
    const auto drift = static_cast<float>(random.Range(-100, 100));
    const engine::Vector2 left{band.z - margin, y};
    const engine::Vector2 right{band.w + margin, y + drift};
    starPos = dir == 0 ? left : right;
    endPos = dir == 0 ? right : left;
    object->SetLocalPosition(starPos);
    engine::Tween::LocalMove(object, endPos, moveTime);
    if (onMoveFinish.IsEmpty()) {
        return;
    }
    // Owned by the cloud's object, so the call goes with it.
    std::weak_ptr<Cloud> self = weak_from_this();
    SchudleManger::instance().Schudle(engine::Callback<>::Closure(object,
                                                                  [self] {
                                                                      // The lock fails once the spawner has dropped the
                                                                      // cloud. When it succeeds, it also keeps the cloud
                                                                      // alive through the call, in which the handler
                                                                      // erases the list's reference.
                                                                      if (auto cloud = self.lock()) {
                                                                          cloud->onMoveFinish.Invoke(
                                                                              cloud.get());
                                                                      }
                                                                  }),
                                      moveTime);
}
