/*
 * Assigns the callables through which the games reach the tutorials, so the games need not name
 * the panel classes. ConnectGuideSeams must run before a game uses a seam it expects to be set.
 * The assigned functions look up their panel or guide when called, so one that is created later is
 * found without connecting again.
 */
#include "tutorials/ConnectGuideSeams.h"

#include "app/guide/GuidePanelSeam.h"
#include "app/guide/SpeedBingoGuideSeam.h"
#include "app/guide/TouristGuideSeam.h"
#include "bingo/video/BingoGuideSeam.h"
#include "engine/core/Object.h"
#include "tutorials/TouristGuideManager.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/bingo/BingoGuide_3.h"
#include "tutorials/bingo/SpecialBingoGuidePanel.h"
#include "tutorials/tourist/VideoPukerGameMainToruiGuide.h"
#include "tutorials/videopoker/VideoPokerGuidePanel.h"

#include <utility>

namespace {

// Opens the line's panel when needed and the step on it.
template <class Panel, class OpenStep> void OpenStepOn(OpenStep&& openStep) {
    // Read before Open, because afterwards a panel that was already up cannot be told from one
    // just opened.
    const bool wasOpen = Panel::instance() != nullptr;
    Panel* panel = Panel::Open();
    // The step is tried before wasOpen is tested; the other way round, a panel already open would
    // never receive its step. If the step fails on such a panel, the panel stays.
    if (panel != nullptr && !openStep(*panel) && !wasOpen) {
        // A panel opened for a step it lacks would only cover the screen.
        panel->ClosePanel();
    }
}

void OpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index) {
    if (gamePalyType == GamePalyType::VideoPokers) {
        OpenStepOn<VideoPokerGuidePanel>(
            [&](VideoPokerGuidePanel& panel) { return panel.OpenGuide(index, host); });
    } else {
        // Types other than VideoPokers all land here, and the panel gets the type as well. Whether
        // the line is finished is not checked on this path, unlike in GuideManager::TryOpenGuide.
        OpenStepOn<BingoGuidePanel>(
            [&](BingoGuidePanel& panel) { return panel.OpenGuide(index, host, gamePalyType); });
    }
}

template <class Panel> void CloseOpen() {
    // Uses instance and not Open, so closing never creates a panel.
    if (Panel* panel = Panel::instance()) {
        panel->ClosePanel();
    }
}

void ClosePanel(GamePalyType gamePalyType) {
    if (gamePalyType == GamePalyType::VideoPokers) {
        CloseOpen<VideoPokerGuidePanel>();
    } else {
        CloseOpen<BingoGuidePanel>();
    }
}

void ConnectLinePanels() {
    GuidePanelSeam::openGuide = &OpenGuide;
    GuidePanelSeam::closePanel = &ClosePanel;
}

void ConnectTouristGuides() {
    TouristGuideSeam::toristGuide = &TouristGuideManager::ToristGuide;
    TouristGuideSeam::contiuneGuide = [] {
        // Looked up at each call; with no guide alive the request does nothing.
        if (VideoPukerGameMainToruiGuide* guide = VideoPukerGameMainToruiGuide::instance.Get()) {
            guide->ContiuneGuide();
        }
    };
}

void ConnectBingoGuides() {
    SpeedBingoGuideSeam::tryOpenGuide = [](engine::Callback<> mackGameOver) -> ISpeedBingoGuide* {
        return SpecialBingoGuidePanel::TryOpenGuide(std::move(mackGameOver));
    };
    SpeedBingoGuideSeam::instance = []() -> ISpeedBingoGuide* {
        return SpecialBingoGuidePanel::instance.Get();
    };
    BingoTime::BingoGuideSeam::instanceUI = []() -> engine::Object* {
        BingoGuidePanel* panel = BingoGuidePanel::instanceUI.Get();
        // The seam hands out the panel's object, so the null test must come before Owner is
        // called.
        return panel != nullptr ? &panel->Owner() : nullptr;
    };
    BingoTime::BingoGuideSeam::specilIntance = []() -> BingoTime::IBingoGuideArrow* {
        return BingoGuide_3::specilIntance.Get();
    };
}

} // namespace

void ConnectGuideSeams() {
    ConnectLinePanels();
    ConnectTouristGuides();
    ConnectBingoGuides();
}
