#include "app/motion/RotationBack.h"

#include "engine/core/Object.h"
#include "engine/time/Clock.h"

#include <cmath>

void RotationBack::Update() {
    engine::Object& own = Owner();
    // Kept within a turn so that a long run never loses precision.
    const double turned = own.LocalRotation() + rotatSpeed.z * engine::Time::Delta();
    own.SetLocalRotation(static_cast<float>(std::fmod(turned, 360.0)));
}
