/*
 * Walks the player through numbered steps, each a child of "Step" with its own button and hole in
 * the dimmed screen. Start shows the current step and binds the buttons; a press hides the guide
 * and reports the step, and the host calls ContiuneGuide to bring up the next. The last step has
 * no button: a closing figure appears, leaves by itself, and the guide is reported, marked done
 * and closed.
 */
#include "tutorials/tourist/VideoPukerGameMainToruiGuide.h"

#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/TouristGuideManager.h"

void VideoPukerGameMainToruiGuide::Awake() {
    instance = engine::Ref<VideoPukerGameMainToruiGuide>(this);
    _myStep = GuideParts::Child(Owner(), "Step");
    _myHightMask = engine::Ref<HightLinghtMask>(Owner().GetComponent<HightLinghtMask>());
    _people1 = GuideParts::Child(Owner(), "People1");
    _people2 = GuideParts::Child(Owner(), "People2");
}

void VideoPukerGameMainToruiGuide::OnDestroy() {
    // A newer guide may have taken over the handle in Awake, and it must keep it.
    if (instance.Id() == Handle()) {
        instance.Reset();
    }
}

void VideoPukerGameMainToruiGuide::Start() {
    ShowStep(_nowStep);
    if (const engine::Object* steps = _myStep.Get()) {
        for (std::size_t i = 0; i < steps->ChildCount(); ++i) {
            // Copied per turn of the loop, so each closure holds its own child's number.
            const int index = static_cast<int>(i);
            GuideParts::Bind(*steps->Child(i), "Button",
                             engine::Callback<>::Closure(this, [this, index] { OnClickButton(index); }));
        }
    }
    engine::SetActive(_people1, true);
    GuideParts::PlayBackwards(_people1.Get());
}

// Maps a step number to a child of "Step": 4 gives child 1, 5 gives child 2, and -1 matches no
// child, so all are hidden. Other numbers share child 0.
int VideoPukerGameMainToruiGuide::ChildOfStep(int step) {
    switch (step) {
    case 4:
        return 1;
    case 5:
        return 2;
    case -1:
        return -1;
    default:
        return 0;
    }
}

void VideoPukerGameMainToruiGuide::ShowStep(int step) {
    const int shown = ChildOfStep(step);
    engine::Object* steps = _myStep.Get();
    if (steps == nullptr) {
        return;
    }
    // Stays null when no child is active or the active one has no "Hight"; the overlay's mask
    // handle is then emptied, so no earlier step's hole remains.
    engine::Object* hole = nullptr;
    for (std::size_t i = 0; i < steps->ChildCount(); ++i) {
        engine::Object* child = steps->Child(i);
        const bool active = static_cast<int>(i) == shown;
        child->SetActive(active);
        if (active) {
            hole = child->Find("Hight");
        }
    }
    if (HightLinghtMask* overlay = _myHightMask.Get()) {
        overlay->mask = engine::Ref<engine::Object>(hole);
    }
}

void VideoPukerGameMainToruiGuide::OnClickButton(int /*index*/) {
    if (!TakeAnswer()) {
        return;
    }
    GuideParts::PlayClick();
    // The figure is on screen only in the first step, so only this press waits for its clip before
    // hiding and reporting.
    if (_nowStep == firstStep) {
        GuideParts::PlayForwards(_people1.Get());
        Schedule(
            [this] {
                // Hidden before the host hears of it, so a host that moves on at once is shown.
                Owner().SetActive(false);
                engine::SetActive(_people1, false);
                EndHost(firstStep);
            },
            clipTime);
        return;
    }
    // Hidden before the report, because a host that calls ContiuneGuide at once would otherwise
    // have its new step hidden again.
    Owner().SetActive(false);
    EndHost(_nowStep);
}

void VideoPukerGameMainToruiGuide::ContiuneGuide() {
    // Comes before anything is scheduled below: it cancels the previous showing's waiting actions,
    // and would cancel the new ones too if it ran later.
    NewShowing();
    ++_nowStep;
    Owner().SetActive(true);
    if (_nowStep != lastStep) {
        ShowStep(_nowStep);
        return;
    }
    ShowClosingFigure();
}

void VideoPukerGameMainToruiGuide::ShowClosingFigure() {
    if (HightLinghtMask* overlay = _myHightMask.Get()) {
        // The closing figure has no place to frame, so the last step's hole is removed along with
        // the steps.
        overlay->mask.Reset();
    }
    if (engine::Object* steps = _myStep.Get()) {
        for (const auto& child : steps->Children()) {
            child->SetActive(false);
        }
    }
    engine::SetActive(_people2, true);
    GuideParts::PlayBackwards(_people2.Get());
    // Two timers in a row: the figure stands for figureTime, then its clip gets clipTime to play
    // before the guide ends.
    Schedule(
        [this] {
            GuideParts::PlayForwards(_people2.Get());
            Schedule(
                [this] {
                    // The host hears of the end first, then the guide is marked done, and closing
                    // comes last.
                    EndHost(lastStep);
                    TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, 1);
                    CloseSelf();
                },
                clipTime);
        },
        figureTime);
}
