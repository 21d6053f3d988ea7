#pragma once

namespace engine {

// A piece of the engine that takes part in the frame loop (input, the event system, tweens,
// the preference store, drawing). The engine calls its phases in frame order.
class EngineSystem {
public:
    EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;

    virtual void OnInput() {}
    virtual void OnEvents() {}
    // After routines: tweens and clips.
    virtual void OnAnimate() {}
    // After deferred destruction: commits and other end-of-frame work.
    virtual void OnEndOfFrame() {}
    virtual void OnDraw() {}
    virtual void OnShutdown() {}
};

} // namespace engine
