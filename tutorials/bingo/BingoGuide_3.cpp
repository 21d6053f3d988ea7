/*
 * Leads a player through a row of markers, one press at a time, and reports each press to the
 * guide host under a rising index. StartChildHint finds the parts, lays the markers over the cells
 * and schedules the text, while the arrow and frame stay hidden until ShowArrowAndButton. A press
 * hides the step and reports it; ContiuneTouristGuide shows the step again at the next marker. One
 * counter, _nowTouristGuideIdex, gives both the reported number and the marker.
 */
#include "tutorials/bingo/BingoGuide_3.h"

#include "app/guide/ITouristGuide.h"
#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"
#include "tutorials/bingo/BingoGuideCells.h"
#include "tutorials/bingo/BingoGuidePanel.h"

#include <spdlog/spdlog.h>

void BingoGuide_3::StartChildHint() {
    BeginShowing();
    orderIndex = order;
    // A new round's start walks the cells of its own first card from the first report.
    _nowTouristGuideIdex = firstReport;
    checkedInfo = false;
    content = GuideParts::Child(Owner(), "Content");
    if (!content) {
        return;
    }
    _mArrowPosList = GuideParts::Child(*content, "PosList");
    _heightLightRect = GuideParts::Child(*content, "Hight");
    _mArrow = GuideParts::Child(*content, "Arrow");
    _showText = GuideParts::Child(*content, "ShowText");
    if (_mArrow) {
        GuideParts::Bind(*_mArrow, "Button",
                         engine::Callback<>::Bind(this, &BingoGuide_3::OnClickTouristGuideButton));
    }
    _tipText = GuideParts::Child(*content, "ShowText/TexBox/Text");
    // Take runs on every start, but its result is kept only while tempString is empty, so a later
    // start types the first text again and not whatever the label holds by then.
    if (std::string taken = GuideTyping::Take(_tipText.Get()); tempString.empty()) {
        tempString = std::move(taken);
    }
    EnterStep();
    engine::SetActive(_mArrow, false);
    engine::SetActive(_heightLightRect, false);
    engine::SetActive(_showText, true);
    GuideParts::PlayForwards(_showText.Get());
    Schedule([this] { GuideTyping::TypeNow(_tipText.Get(), tempString, typing, {}); }, typing.delay);
    // Claimed only when free, so a second step does not displace a live one.
    if (!specilIntance) {
        specilIntance = engine::Ref<BingoGuide_3>(this);
    }
    // The markers must lie over the cells before PointAt(0) reads the first one's place.
    if (!checkedInfo) {
        if (engine::Object* markers = _mArrowPosList.Get()) {
            BingoGuideCells::PlaceMarkers(*markers);
        }
        checkedInfo = true;
    }
    PointAt(0);
    Owner().SetActive(true);
}

// Markers count from 0: report 3 belongs to marker 0 and report 6 to marker 3. With no list or an
// index outside it, the frame and arrow keep their places.
void BingoGuide_3::PointAt(int marker) {
    const engine::Object* markers = _mArrowPosList.Get();
    const engine::Object* target =
        markers != nullptr && marker >= 0 && std::cmp_less(marker, markers->ChildCount())
            ? markers->Child(static_cast<std::size_t>(marker))
            : nullptr;
    if (target == nullptr) {
        spdlog::warn("Guide step {} has no marker {}; its arrow stays", order, marker);
        return;
    }
    if (engine::Object* frame = _heightLightRect.Get()) {
        GuideParts::CoverTarget(*frame, *target);
    }
    if (engine::Object* arrow = _mArrow.Get()) {
        GuideParts::MoveTo(*arrow, *target);
    }
}

void BingoGuide_3::ShowArrowAndButton() {
    engine::SetActive(_heightLightRect, true);
    engine::SetActive(_mArrow, true);
}

void BingoGuide_3::ContiuneTouristGuide() {
    // A new showing: the press of this cell answers once.
    BeginShowing();
    Owner().SetActive(true);
    engine::SetActive(_showText, false);
    // The index rises before use: the first call makes it 4 and points at marker 1. Past 6 the
    // arrow is not moved.
    if (++_nowTouristGuideIdex > lastReport) {
        return;
    }
    PointAt(_nowTouristGuideIdex - firstReport);
}

void BingoGuide_3::OnClickTouristGuideButton() {
    if (!TakeAnswer()) {
        return;
    }
    const BingoGuidePanel* panel = BingoGuidePanel::instance();
    ITouristGuide* host = panel != nullptr ? panel->GetCurrentTouristGuide() : nullptr;
    const int reported = _nowTouristGuideIdex;
    // Only the first press still has the text on screen, so the step stays 0.5 s for its clip;
    // later presses hide it at once.
    if (reported == firstReport) {
        GuideParts::PlayBackwards(_showText.Get());
        Schedule(
            [this] {
                engine::SetActive(_showText, false);
                Owner().SetActive(false);
            },
            hideSeconds);
    } else {
        Owner().SetActive(false);
    }
    if (host != nullptr) {
        host->EndGuide(reported);
    }
}

void BingoGuide_3::OnDestroy() {
    // Another instance being destroyed must not clear the registered one's handle.
    if (specilIntance.Id() == Handle()) {
        specilIntance.Reset();
    }
}
