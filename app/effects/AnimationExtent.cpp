/*
 * Forwards to the player's own playback calls; the null test comes first because FindClip is
 * called through the same pointer.
 */
#include "app/effects/AnimationExtent.h"

#include "engine/clip/Animation.h"

void AnimationExtent::OrderPlay(engine::Animation* animation) {
    if (animation != nullptr && animation->FindClip() != nullptr) {
        animation->Play();
    }
}

void AnimationExtent::ReserverPlay(engine::Animation* animation) {
    if (animation != nullptr && animation->FindClip() != nullptr) {
        animation->PlayBackwards();
    }
}
