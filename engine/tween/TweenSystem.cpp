/*
 * Owns the running tweens and drives them from the clock. Start stamps a new tween with the
 * current times and hands out a weak handle to it; OnAnimate passes one reading of the clock to
 * the tweens, then drops the ended ones. Kill ends tweens but leaves them in the list, so the
 * indices used by OnAnimate stay valid when a callback kills.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/host/Engine.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <utility>

namespace engine {

TweenSystem::TweenSystem(const Clock& frameClock) : clock(frameClock) {}

TweenSystem* TweenSystem::Current() {
    return Engine::CurrentSystemOrReport<TweenSystem>(
        "A tween was requested but no tween system runs; nothing will move");
}

TweenHandle TweenSystem::Start(const Entity& target, float duration, TweenState::Starter starter) {
    // Negated so that NaN, which fails the comparison, is caught along with negative durations.
    if (!(duration >= 0)) {
        spdlog::warn("A tween of {} seconds was asked for; it runs as zero", duration);
        duration = 0;
    }
    auto tween = std::make_shared<TweenState>(target, duration, std::move(starter), Now());
    tweens.push_back(tween);
    return TweenHandle(tween);
}

int TweenSystem::Kill(const Entity& target, bool complete) {
    // A snapshot: completion callbacks may start or kill tweens.
    const std::vector<std::shared_ptr<TweenState>> snapshot = tweens;
    int killed = 0;
    for (const auto& tween : snapshot) {
        if (tween->Targets(target.Handle()) && tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenSystem::OnAnimate() {
    const TweenState::Stamp now = Now();
    // Tweens started by completion callbacks join from the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive and stays valid when a callback starts a tween
        // and the vector reallocates.
        const std::shared_ptr<TweenState> tween = tweens[i];
        tween->Update(now);
    }
    std::erase_if(tweens, [](const auto& t) { return !t->IsActive(); });
}

void TweenSystem::OnShutdown() {
    tweens.clear();
}

TweenState::Stamp TweenSystem::Now() const {
    return {clock.Time(), clock.UnscaledTime()};
}

} // namespace engine
