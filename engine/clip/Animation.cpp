/*
 * Starts, samples and advances clips by name and fires their timed events. A play call records the
 * clip's name, time and speed, writes the first pose, then registers with the animation system,
 * which calls back each frame to move the time, write the pose and run the events just passed.
 * Clips are looked up by name each time, and the clip being sampled is copied first, because game
 * callbacks may change the list meanwhile.
 */
#include "engine/clip/Animation.h"

#include "engine/clip/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Sampling may switch objects on, whose callbacks may change the clip list that holds `clip`.
void SampleCopy(const AnimationClip& clip, Object& root, double at) {
    const AnimationClip held = clip;
    held.Sample(root, at);
}

} // namespace

void Animation::DescribeFields(FieldList<Animation>& fields) {
    fields.Field("clips", &Animation::clips).Field("defaultClip", &Animation::defaultClip);
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    // With neither name given the first clip stands in; an empty list gives null. When two clips
    // share a name, the first one wins.
    if (name.empty() && defaultClip.empty()) {
        return clips.empty() ? nullptr : &clips.front();
    }
    const std::string_view wanted = name.empty() ? std::string_view(defaultClip) : name;
    const auto it =
        std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == wanted; });
    return it != clips.end() ? &*it : nullptr;
}

bool Animation::Play(std::string_view name, double startTime, float playSpeed) {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        spdlog::warn("{} has no clip \"{}\" to play", Owner().Path(), name.empty() ? defaultClip : name);
        // A failed play also stops whatever was playing before.
        playing = false;
        return false;
    }
    // Missing targets are only logged; the other curves still play.
    if (const auto missing = clip->MissingTargets(Owner()); !missing.empty()) {
        spdlog::warn("Clip \"{}\" on {} animates what is not there: {}", clip->name, Owner().Path(),
                     fmt::join(missing, ", "));
    }
    currentClip = clip->name;
    speed = playSpeed;
    time = std::clamp(startTime, 0.0, clip->Length());
    AnimationSystem* system = AnimationSystem::Current();
    // The baseline for the first advance, so only time passing after this call moves the clip.
    lastAdvance = system != nullptr ? system->Now() : Time::Now();
    // A play that starts at its end writes one pose and never runs: starting at 5 in a 2 second
    // clip clamps to 2, which forwards is already the end. At speed 0 neither test holds, so the
    // clip counts as playing.
    const bool atEnd =
        (speed > 0 && time + timeTolerance >= clip->Length()) || (speed < 0 && time <= timeTolerance);
    playing = !atEnd;
    // State is set before sampling, since callbacks run by it may play or stop this animation; the
    // flag is read afresh below.
    SampleCopy(*clip, Owner(), time);
    if (playing && system != nullptr) {
        system->Track(*this);
    }
    return true;
}

bool Animation::Play(std::string_view name) {
    return Play(name, 0, 1);
}

bool Animation::PlayBackwards(std::string_view name) {
    const AnimationClip* clip = FindClip(name);
    // A missing clip passes 0 here and is reported by the call itself.
    return Play(name, clip != nullptr ? clip->Length() : 0, -1);
}

bool Animation::Sample(std::string_view name, double at) {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        return false;
    }
    SampleCopy(*clip, Owner(), at);
    return true;
}

void Animation::SetEventHandler(std::string function, Callback<> handler) {
    if (handler.IsEmpty()) {
        eventHandlers.erase(function);
        return;
    }
    eventHandlers.insert_or_assign(std::move(function), std::move(handler));
}

// The range leaves out its start and includes its end, so adjoining steps fire an event once: one
// at 0.5 is collected by the step 0.4 to 0.5 and not by 0.5 to 0.6. Handlers are copied out, so
// the caller's loop survives changes to the handler map.
std::vector<Callback<>> Animation::EventsPassed(const AnimationClip& clip, double from, double to) const {
    std::vector<Callback<>> calls;
    const bool forwards = to >= from;
    auto passed = [&](const ClipEvent& event) {
        return forwards ? event.time > from && event.time <= to : event.time >= to && event.time < from;
    };
    auto collect = [&](const ClipEvent& event) {
        if (!passed(event)) {
            return;
        }
        const auto handler = eventHandlers.find(event.function);
        if (handler == eventHandlers.end()) {
            spdlog::warn("Clip \"{}\" on {} calls {}, which nothing handles", clip.name, Owner().Path(),
                         event.function);
            return;
        }
        calls.push_back(handler->second);
    };
    if (forwards) {
        std::for_each(clip.events.begin(), clip.events.end(), collect);
    } else {
        std::for_each(clip.events.rbegin(), clip.events.rend(), collect);
    }
    return calls;
}

double Animation::Length(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip != nullptr ? clip->Length() : 0;
}

const AnimationClip* Animation::CurrentClip() const {
    if (currentClip.empty()) {
        return nullptr;
    }
    const auto it = std::find_if(clips.begin(), clips.end(),
                                 [&](const AnimationClip& c) { return c.name == currentClip; });
    return it != clips.end() ? &*it : nullptr;
}

void Animation::Advance(double now) {
    const double elapsed = now - lastAdvance;
    // Updated even while stopped or hidden, so that resuming does not jump ahead.
    lastAdvance = now;
    if (!playing || !IsActiveAndEnabled()) {
        return; // a hidden clip waits; the time it was hidden does not count
    }
    const AnimationClip* current = CurrentClip();
    if (current == nullptr) {
        playing = false;
        return;
    }
    const AnimationClip clip = *current; // see SampleCopy
    const double length = clip.Length();
    const double from = time;
    time += speed * elapsed;
    // Snapping to the end gives the exact last pose and lets events at that time count as passed:
    // with length 1, a step from 0.95 to 1.05 becomes 1.
    if (speed > 0 && time + timeTolerance >= length) {
        time = length;
        playing = false;
    } else if (speed < 0 && time <= timeTolerance) {
        time = 0;
        playing = false;
    }
    clip.Sample(Owner(), time);
    // Called last: a handler may play another clip or destroy the object.
    for (const Callback<>& call : EventsPassed(clip, from, time)) {
        call.Invoke();
    }
}

} // namespace engine
