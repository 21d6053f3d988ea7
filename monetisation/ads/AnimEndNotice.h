#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// A short animated panel that tells its opener when its animation is about to end and when it
// has ended, then destroys itself. It plays its template's clip when first shown; the clip's
// events "OnAnimWillEnd" and "OnAnimEnd" give the two notices, each once, however the clip's end
// is reported.
class AnimEndNotice : public engine::Component {
public:
    engine::Callback<> onWillOverShow;
    engine::Callback<> onOverShow;

    void OnAnimWillEnd();
    void OnAnimEnd();

protected:
    void Start() override;

private:
    engine::Routine EndAfter(double length);

    bool willEndTold = false;
    bool ended = false;
};
