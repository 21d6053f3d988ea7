/*
 * Animates a row of dots by switching their objects on and off. Awake resets the counters and
 * hides the row, Update gathers frame time until a tick is due, and Tick moves the frame on and
 * has SetImage redraw the row. With three dots the number lit runs 1, 2, 3, 0, then 1 again.
 */
#include "monetisation/ads/PointController.h"

#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"

void PointController::DescribeFields(engine::FieldList<PointController>& fields) {
    fields.Field("ImageSource", &PointController::ImageSource)
        .Field("noAds", &PointController::noAds)
        .Field("fiveSChange", &PointController::fiveSChange);
}

void PointController::Awake() {
    InitPlay();
}

void PointController::InitPlay() {
    ConAll(false);
    timer = 0;
    // One before the first dot, so the first tick lights index 0.
    mCurFrame = -1;
    mDelta = 0;
    Loop = true;
    IsPlaying = true;
}

void PointController::ConAll(bool show) {
    for (const auto& dot : ImageSource) {
        if (engine::Image* image = dot.Get()) {
            image->Owner().SetActive(show);
        }
    }
    IsPlaying = true;
}

void PointController::SetImage(int idx) {
    for (int index = 0; index < FrameCount(); ++index) {
        if (engine::Image* image = ImageSource[static_cast<std::size_t>(index)].Get()) {
            image->Owner().SetActive(index <= idx);
        }
    }
}

void PointController::Update() {
    if (!IsPlaying || ImageSource.empty()) {
        return;
    }
    mDelta += engine::Engine::Current().GetClock().DeltaTime();
    if (mDelta > tickSeconds + engine::timeTolerance) {
        Tick();
    }
}

void PointController::Tick() {
    ++mCurFrame;
    // Set to zero, not reduced by a second: a long frame gives one tick and its surplus is
    // dropped.
    mDelta = 0;
    ++timer;
    // The tick count is not reset when the row wraps, so the change comes on the fifth tick for
    // any number of dots. Without a noAds object the row stays as the fourth tick left it.
    if (timer >= noAdsTick && fiveSChange) {
        if (engine::Object* shown = noAds.Get()) {
            shown->SetActive(true);
            Owner().SetActive(false);
        }
        return;
    }
    if (mCurFrame >= FrameCount()) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        mCurFrame = -1;
    }
    SetImage(mCurFrame);
}
