#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class ChildOptiInfo;
class ITouristGuide;

// What every guide panel shares: it opens a step child for a host screen, forwards the step's
// reports to that host by the order index of the step most recently opened, and lets the step
// go when its host is destroyed. The host and the step are weak handles; a panel whose host
// has gone reports nothing.
class GuidePanel : public engine::Component {
public:
    // The host of the step most recently opened; none once it is destroyed.
    ITouristGuide* GetCurrentTouristGuide() const;
    ChildOptiInfo* CurrentRun() const;

    // The panel's forwarding of a step's callbacks (Part of the step protocol).
    void OnChildEnter();
    void OnChildAllow();
    void OnChildNoneDo();

protected:
    GuidePanel() = default;

    // Opens the step on the child `childName` for `host`: false, with a warning, when the child
    // or its step component is missing or the host is no component.
    bool OpenStep(const std::string& childName, ITouristGuide& host);
    void Update() override;

private:
    engine::Ref<engine::Component> currentRunGuideOpti;
    engine::Ref<ChildOptiInfo> currentRun;
    // Whether the step most recently opened had a host, so that its loss can be noticed.
    bool hadHost = false;
};
