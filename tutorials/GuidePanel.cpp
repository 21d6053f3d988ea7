/*
 * Runs a tutorial step on behalf of a host screen. OpenStep finds the step, points its callbacks
 * at the panel and starts it; its reports then reach the host as StartGuide or EndGuide. Both ends
 * are weak handles, so each report looks them up afresh, and Update polls for a host that has gone
 * and aborts the step left behind.
 */
#include "tutorials/GuidePanel.h"

#include "app/guide/ITouristGuide.h"
#include "engine/core/Object.h"
#include "tutorials/ChildOptiInfo.h"

#include <spdlog/spdlog.h>

ITouristGuide* GuidePanel::GetCurrentTouristGuide() const {
    return dynamic_cast<ITouristGuide*>(currentRunGuideOpti.Get());
}

ChildOptiInfo* GuidePanel::CurrentRun() const {
    return currentRun.Get();
}

bool GuidePanel::OpenStep(const std::string& childName, ITouristGuide& host) {
    // The weak handle needs a component, while callers pass the interface, so the host must be
    // both. GetCurrentTouristGuide casts back the other way.
    auto* hostComponent = dynamic_cast<engine::Component*>(&host);
    if (hostComponent == nullptr) {
        spdlog::warn("Guide step {} was asked for by a host that is no component; it does not open",
                     childName);
        return false;
    }
    engine::Object* child = Owner().Find(childName);
    if (child == nullptr) {
        spdlog::warn("Guide panel {} has no step {}; nothing opens", Owner().Name(), childName);
        return false;
    }
    auto* step = child->GetComponent<ChildOptiInfo>();
    if (step == nullptr) {
        spdlog::warn("Guide step {} of {} has no step component; nothing opens", childName, Owner().Name());
        return false;
    }
    // Nothing is changed until all three checks have passed, so a failed request leaves the former
    // host and step in place.
    currentRunGuideOpti = engine::Ref<engine::Component>(hostComponent);
    hadHost = true;
    step->onChildEnter = engine::Callback<>::Bind(this, &GuidePanel::OnChildEnter);
    step->OnChildAllow = engine::Callback<>::Bind(this, &GuidePanel::OnChildAllow);
    step->OnChildNoneDo = engine::Callback<>::Bind(this, &GuidePanel::OnChildNoneDo);
    currentRun = engine::Ref<ChildOptiInfo>(step);
    // Comes last: a step that reports at once needs its callbacks, the host and currentRun already
    // set.
    step->StartChildHint();
    return true;
}

void GuidePanel::OnChildEnter() {
    ITouristGuide* host = GetCurrentTouristGuide();
    if (host != nullptr && currentRun) {
        host->StartGuide(currentRun->orderIndex);
    }
}

void GuidePanel::OnChildAllow() {
    ITouristGuide* host = GetCurrentTouristGuide();
    if (host != nullptr && currentRun) {
        host->EndGuide(currentRun->orderIndex);
    }
}

void GuidePanel::OnChildNoneDo() {
    if (ITouristGuide* host = GetCurrentTouristGuide()) {
        // A decline concerns the whole tutorial, so -1 is sent in place of an order index and no
        // live step is needed.
        host->EndGuide(-1);
    }
}

void GuidePanel::Update() {
    // An empty handle alone would also match a panel that never had a host; hadHost separates the
    // two and makes the clean-up run once per loss.
    if (!hadHost || currentRunGuideOpti) {
        return;
    }
    // The screen that hosted the step has gone (the player left it): the step hides and drops
    // its timed calls; the panel then shows nothing and takes no press, and the line stays open.
    hadHost = false;
    if (ChildOptiInfo* step = currentRun.Get()) {
        // Only the log depends on visibility. A hidden step is aborted too, since it may still
        // have timed calls waiting.
        if (step->Owner().ActiveSelf()) {
            spdlog::info("The host of guide step {} has gone; the step hides", step->orderIndex);
        }
        step->AbortChildHint();
    }
}
