/*
 * Leads the eye over two cards and then to the draw button in a timed routine. StartChildHint
 * clears the markers and the hole left by an earlier showing and starts ShowMaskUntilDraw, which
 * calls Point for each phase. The step's button lies on marker 1, which stays hidden until the
 * last phase, so the player cannot finish the step before both cards have been shown.
 */
#include "tutorials/videopoker/VPGuide_4.h"

#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/videopoker/TableTargets.h"

void VPGuide_4::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    _myStep = GuideParts::Child(Owner(), "Step");
    _myHightMask = engine::Ref<HightLinghtMask>(
        engine::RequireComponent<HightLinghtMask>(Owner(), "DrawHightMask", "HightLinghtMask"));
    _people2 = GuideParts::Child(Owner(), "People2");
    if (engine::Object* steps = _myStep.Get()) {
        if (engine::Object* drawPoint = steps->Child(1)) {
            GuideParts::Bind(*drawPoint, "Button", engine::Callback<>::Bind(this, &VPGuide_4::OnClickButton));
        }
        // Every showing starts from its first phase.
        for (const auto& marker : steps->Children()) {
            marker->SetActive(false);
        }
    }
    engine::SetActive(_people2, true);
    GuideParts::PlayBackwards(_people2.Get());
    if (HightLinghtMask* overlay = _myHightMask.Get()) {
        // With no mask object the overlay has no hole until the first call of Point.
        overlay->mask.Reset();
    }
    EnterStep();
    Owner().SetActive(true);
    StartRoutine(ShowMaskUntilDraw());
}

// The waits add up: card 0 at 2.5 s, card 2 at 3.5 s and the button at 4.5 s. Each target is
// looked up after its wait, so it comes from the table as it is at that moment.
engine::Routine VPGuide_4::ShowMaskUntilDraw() {
    co_await engine::WaitForSeconds(firstCardDelay);
    Point(0, 0, TableTargets::MainCard(0));
    co_await engine::WaitForSeconds(nextDelay);
    Point(0, 0, TableTargets::MainCard(2));
    co_await engine::WaitForSeconds(nextDelay);
    Point(1, 1, TableTargets::DealButton());
    // Point shows a marker but hides none, so the card marker has to be switched off here when
    // marker 1 takes over.
    if (engine::Object* steps = _myStep.Get(); steps != nullptr && steps->Child(0) != nullptr) {
        steps->Child(0)->SetActive(false);
    }
}

// A null target skips only the positioning: the hole still changes and the marker still appears.
// The last phase therefore offers its button even when the table has none to cover.
void VPGuide_4::Point(std::size_t hole, std::size_t marker, const engine::Object* target) {
    if (HightLinghtMask* overlay = _myHightMask.Get()) {
        engine::Object* holeNode = overlay->Owner().Child(hole);
        overlay->mask = engine::Ref<engine::Object>(holeNode);
        if (holeNode != nullptr && target != nullptr) {
            GuideParts::CoverTarget(*holeNode, *target);
        }
    }
    engine::Object* markerNode = _myStep ? _myStep->Child(marker) : nullptr;
    if (markerNode != nullptr) {
        markerNode->SetActive(true);
        if (target != nullptr) {
            GuideParts::CoverTarget(*markerNode, *target);
        }
    }
}

void VPGuide_4::OnClickButton() {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    Owner().SetActive(false);
    AllowStep();
}
