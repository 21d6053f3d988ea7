#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

// One step of a tutorial line: a component on the step's object inside a guide panel. The panel
// sets the three callbacks before it starts the step; the step calls them, when set, once it is
// shown, when the player completes it and when the player declines the whole tutorial.
//
// A showing lasts from StartChildHint to the next start or to AbortChildHint. Each of the
// step's buttons answers once per showing, and the timed calls of a showing that has ended do
// nothing, so a step never reports twice or after its host has gone.
class ChildOptiInfo : public engine::Component {
public:
    engine::Callback<> onChildEnter;
    engine::Callback<> OnChildAllow;
    engine::Callback<> OnChildNoneDo;
    // Set by the step itself when it starts.
    int orderIndex = 0;

    // Starts the step; every step overrides it.
    virtual void StartChildHint() {}
    // Hides the step and drops whatever it still had to do: its host is gone.
    virtual void AbortChildHint();

protected:
    ChildOptiInfo() = default;

    // Begins a new showing.
    void BeginShowing();
    // True the first time in a showing; a button that is pressed again, or while its step is
    // closing, is ignored.
    bool TakeAnswer();
    // A call for later that runs only while the showing that asked for it lasts.
    engine::Callback<> WhileShowing(std::function<void()> action);
    void Schedule(std::function<void()> action, double delay);

    void EnterStep() const { onChildEnter.Invoke(); }
    void AllowStep() const { OnChildAllow.Invoke(); }
    void DeclineStep() const { OnChildNoneDo.Invoke(); }

private:
    std::uint64_t showing = 0;
    bool answered = false;
};
