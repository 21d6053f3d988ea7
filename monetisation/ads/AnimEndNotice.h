#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// A short animated panel that tells its opener when its animation is about to end and when it
// has ended, then destroys itself. It plays its template's clip when first shown; each notice
// comes once, however the clip's end is reported.
class AnimEndNotice : public engine::Component {
public:
    // How long before the clip's end the first notice comes.
    static constexpr double willEndLead = 0.2;

    engine::Callback<> onWillOverShow;
    engine::Callback<> onOverShow;

    void OnAnimWillEnd();
    void OnAnimEnd();

protected:
    void Start() override;

private:
    engine::Routine PlayToEnd(double length);

    bool willEndTold = false;
    bool ended = false;
};
