/*
 * Gives the guide controllers their common steps: reaching the host, taking one answer per
 * showing, running delayed actions and closing. The counter `showing` ties these together, since
 * NewShowing raises it to let buttons answer again and to cancel actions still waiting.
 */
#include "tutorials/tourist/TouristGuideUICtrl.h"

#include "app/guide/ITouristGuide.h"
#include "app/screens/UIManager.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"
#include "tutorials/TouristGuideManager.h"

namespace {

constexpr double closeDelay = 0.5;

} // namespace

ITouristGuide* TouristGuideUICtrl::Host() const {
    // Null both when the host has gone and when the component is no ITouristGuide, so callers test
    // the result.
    return dynamic_cast<ITouristGuide*>(touristGuideUI.Get());
}

void TouristGuideUICtrl::StartHost(int index) const {
    if (ITouristGuide* host = Host()) {
        host->StartGuide(index);
    }
}

void TouristGuideUICtrl::EndHost(int index) const {
    if (ITouristGuide* host = Host()) {
        host->EndGuide(index);
    }
}

void TouristGuideUICtrl::CloseSelf() const {
    UIManager::instance().Close(myToutistUIAsset, true, false);
}

void TouristGuideUICtrl::CloseAfterClip() {
    GuideParts::PlayForwards(&Owner());
    Schedule([this] { CloseSelf(); }, closeDelay);
}

bool TouristGuideUICtrl::TakeAnswer() {
    if (answered) {
        return false;
    }
    answered = true;
    return true;
}

void TouristGuideUICtrl::NewShowing() {
    ++showing;
    answered = false;
}

void TouristGuideUICtrl::Schedule(std::function<void()> action, double delay) {
    SchudleManger::instance().Schudle(
        engine::Callback<>::Closure(this,
                                    [this, action = std::move(action), asked = showing] {
                                        // Example: an action scheduled while `showing` is 0 is
                                        // dropped if NewShowing has made it 1 before the delay
                                        // ends.
                                        if (asked == showing) {
                                            action();
                                        }
                                    }),
        delay);
}

void TouristGuideUICtrl::AnswerStartTip(bool accepted) {
    constexpr int acceptedGuide = 4;
    EndHost(accepted ? acceptedGuide : -1);
    TouristGuideManager::SetTouristGuideState(
        accepted ? acceptedGuide : TouristGuideManager::jumpTouristGuideIndex, 1);
    CloseAfterClip();
}
