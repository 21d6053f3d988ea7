/*
 * Opens, tracks and closes the guide panel, and opens its steps by index. Open reuses the live
 * panel or has UIManager create the screen; Awake and Open both record the panel, and OnDestroy
 * clears it.
 */
#include "tutorials/videopoker/VideoPokerGuidePanel.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"

#include <spdlog/spdlog.h>

VideoPokerGuidePanel* VideoPokerGuidePanel::Open() {
    if (VideoPokerGuidePanel* live = instance()) {
        return live;
    }
    engine::Ref<engine::Object> screen;
    // The callback writes to a local variable, so it must run before OpenUI returns; an empty
    // reference afterwards counts as a failed opening.
    UIManager::instance().OpenUI(UIType::VideoPokerGuidePanel,
                                 UIManager::OpenCallback::Closure(nullptr, [&screen](engine::Object* opened) {
                                     screen = engine::Ref<engine::Object>(opened);
                                 }));
    if (!screen) {
        return nullptr;
    }
    auto* panel = screen->GetComponent<VideoPokerGuidePanel>();
    if (panel == nullptr) {
        spdlog::warn("{} has no VideoPokerGuidePanel; the video poker guide does not open", screen->Name());
        // The screen is already open here, so it is closed again instead of staying up without a
        // panel.
        UIManager::instance().Close(UIType::VideoPokerGuidePanel, true, false);
        return nullptr;
    }
    _instance = engine::Ref<VideoPokerGuidePanel>(panel);
    panel->Init();
    return panel;
}

void VideoPokerGuidePanel::Awake() {
    _instance = engine::Ref<VideoPokerGuidePanel>(this);
}

void VideoPokerGuidePanel::OnDestroy() {
    if (_instance.Id() == Handle()) {
        _instance.Reset();
    }
}

void VideoPokerGuidePanel::ClosePanel() {
    UIManager::instance().Close(UIType::VideoPokerGuidePanel, true, false);
}

bool VideoPokerGuidePanel::OpenGuide(int index, ITouristGuide& host) {
    // Indexes count from 0 and names from 1: index 0 opens "Hint_1" and index 4 opens "Hint_5".
    const std::string name = StepName(index);
    spdlog::info("{}", name);
    return OpenStep(name, host);
}
