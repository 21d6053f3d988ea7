/*
 * Decides whether a family's tutorial line may run and, if so, opens the step on the matching
 * panel. The lasting state is one stored number per family, under a key made from the family's
 * type name. SetGuideLineOver marks it, and CheckCanGuide consults it before a step opens.
 */
#include "tutorials/GuideManager.h"

#include "app/data/PrefsKeys.h"
#include "app/startup/AppConst.h"
#include "engine/store/Prefs.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/videopoker/VideoPokerGuidePanel.h"

#include <spdlog/spdlog.h>

namespace {

// Opens the line's panel when needed and the step on it.
template <class Panel, class OpenStep> void OpenStepOn(OpenStep&& openStep) {
    const bool wasOpen = Panel::instance() != nullptr;
    Panel* panel = Panel::Open();
    if (panel != nullptr && !openStep(*panel) && !wasOpen) {
        // A panel opened for a step it lacks would only cover the screen.
        panel->ClosePanel();
    }
}

} // namespace

bool GuideManager::HasLine(GamePalyType gamePalyType) {
    return gamePalyType == GamePalyType::VideoPokers || gamePalyType == GamePalyType::SpecialBingo ||
           gamePalyType == GamePalyType::VideoBingo;
}

bool GuideManager::GetGuideLineOver(GamePalyType gamePalyType) const {
    const std::string key = PrefsKeys::LineKey.Name(GamePalyTypeName(gamePalyType));
    // The default of 0 makes a family with nothing stored count as open.
    const std::int32_t stored = engine::Prefs::GetInt(key, 0);
    if (stored != 0 && stored != 1) {
        spdlog::warn("{} holds {}; only 1 ends a tutorial line, so the line counts as open", key, stored);
    }
    // A stored 2 is logged above and still returns false, so an unexpected value shows the
    // tutorial again and does not end it.
    return stored == 1;
}

bool GuideManager::CheckCanGuide(GamePalyType gamePalyType, int /*index*/) const {
    // Video poker obeys the stored value even with the switch on.
    if (AppConst::TestGuide && gamePalyType != GamePalyType::VideoPokers) {
        return true;
    }
    return !GetGuideLineOver(gamePalyType);
}

void GuideManager::TryOpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index) {
    // HasLine must be asked too: with the test switch on, CheckCanGuide accepts a family without a
    // line, which would then fall through to the bingo panel.
    if (!HasLine(gamePalyType) || !CheckCanGuide(gamePalyType, index)) {
        return;
    }
    if (gamePalyType == GamePalyType::VideoPokers) {
        OpenStepOn<VideoPokerGuidePanel>(
            [&](VideoPokerGuidePanel& panel) { return panel.OpenGuide(index, host); });
    } else {
        OpenStepOn<BingoGuidePanel>(
            [&](BingoGuidePanel& panel) { return panel.OpenGuide(index, host, gamePalyType); });
    }
}

void GuideManager::SetGuideLineOver(GamePalyType gamePalyType) {
    PrefsKeys::LineKey.Set(GamePalyTypeName(gamePalyType), true);
    // The mark is stored for every family before this return; the other families' panel is left as
    // it is.
    if (gamePalyType != GamePalyType::VideoPokers) {
        return;
    }
    if (VideoPokerGuidePanel* panel = VideoPokerGuidePanel::instance()) {
        panel->ClosePanel();
    }
}
