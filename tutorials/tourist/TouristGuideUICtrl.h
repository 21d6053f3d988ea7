#pragma once

#include "app/screens/GameAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

class ITouristGuide;

namespace engine {
class Object;
}

// Base of the tourist guides' controllers, on the root of a guide's template. The opener sets
// the host, the key the template was opened under and the guide number before the guide's
// first frame. The host is a weak handle: a guide whose host has gone reports to nobody.
class TouristGuideUICtrl : public engine::Component {
public:
    engine::Ref<engine::Component> touristGuideUI;
    GameAsset myToutistUIAsset{"touriGuide", ""};
    int nowTouristGuideIndex = 0;

    ITouristGuide* Host() const;

protected:
    TouristGuideUICtrl() = default;

    // Tell the host, when there is one.
    void StartHost(int index) const;
    void EndHost(int index) const;
    void CloseSelf() const;
    // Plays the template's clip forwards, then closes 0.5 s later.
    void CloseAfterClip();
    // True once per showing: a button pressed again, or while the guide is closing, is ignored.
    bool TakeAnswer();
    // A new showing: its buttons answer again.
    void NewShowing();
    void Schedule(std::function<void()> action, double delay);
    // A start tip's answer: "Yes" reports 4 and marks guide 4 done, "No" reports -1 and marks
    // every guide done; then the tip closes behind its clip.
    void AnswerStartTip(bool accepted);

private:
    std::uint64_t showing = 0;
    bool answered = false;
};
