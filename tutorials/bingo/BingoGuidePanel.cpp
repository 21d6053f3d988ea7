/*
 * Opens the shared bingo panel at most once and starts single steps in it. Open returns the live
 * panel or creates one and records it in the two static references, which OnDestroy clears.
 * OpenGuide turns a kind and an order index into a child path, checks that a step is there,
 * prepares the greeting for step 0 and then starts the step through OpenStep.
 */
#include "tutorials/bingo/BingoGuidePanel.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "tutorials/ChildOptiInfo.h"
#include "tutorials/bingo/BingoGuide_1.h"

#include <spdlog/spdlog.h>

#include <algorithm>

BingoGuidePanel* BingoGuidePanel::Open() {
    if (BingoGuidePanel* live = instance()) {
        return live;
    }
    engine::Ref<engine::Object> screen;
    // The callback stores the opened screen in a local that is tested right after the call, so
    // this depends on OpenUI running the callback before it returns.
    UIManager::instance().OpenUI(UIType::BingoGuidePanel,
                                 UIManager::OpenCallback::Closure(nullptr, [&screen](engine::Object* opened) {
                                     screen = engine::Ref<engine::Object>(opened);
                                 }));
    if (!screen) {
        spdlog::warn("The bingo guide panel {} is missing; the bingo guide does not open",
                     UIType::BingoGuidePanel.prefabName);
        return nullptr;
    }
    auto* panel = screen->GetComponent<BingoGuidePanel>();
    if (panel == nullptr) {
        spdlog::warn("{} has no BingoGuidePanel; the bingo guide does not open", screen->Name());
        // The screen did open, so it is closed again here; otherwise an unusable panel would stay
        // on screen.
        UIManager::instance().Close(UIType::BingoGuidePanel, true, false);
        return nullptr;
    }
    _instance = engine::Ref<BingoGuidePanel>(panel);
    panel->Init();
    return panel;
}

void BingoGuidePanel::Init() {
    instanceUI = engine::Ref<BingoGuidePanel>(this);
}

void BingoGuidePanel::OnDestroy() {
    // Each reference is cleared only if it still names this panel, so an old panel destroyed after
    // a new one was recorded does not wipe out the new one.
    if (_instance.Id() == Handle()) {
        _instance.Reset();
    }
    if (instanceUI.Id() == Handle()) {
        instanceUI.Reset();
    }
}

void BingoGuidePanel::ClosePanel() {
    UIManager::instance().Close(UIType::BingoGuidePanel, true, false);
}

std::string BingoGuidePanel::StepPath(GamePalyType type, int index) {
    const bool common = std::ranges::find(isCommonId, index) != isCommonId.end();
    const std::string folder = common ? std::string("Common") : std::string(GamePalyTypeName(type));
    // Child names count from 1 and order indices from 0: index 0 gives "Common/Hint_1" and index
    // 11 "Common/Hint_12" for either kind, while index 7 gives "Hint_8" in the folder named after
    // the kind.
    return folder + "/Hint_" + std::to_string(index + 1);
}

std::string BingoGuidePanel::Greeting(GamePalyType type) {
    return type == GamePalyType::SpecialBingo
               ? "Hi, Nice to meet you, Let me introduce you how to play Special Bingo!"
               : "Hi, Nice to meet you, Let me introduce you how to play Video Bingo!";
}

ChildOptiInfo* BingoGuidePanel::GetChildOptiInfo(GamePalyType type, int index) {
    const std::string path = StepPath(type, index);
    spdlog::info("{}", path);
    engine::Object* child = Owner().Find(path);
    ChildOptiInfo* step = child != nullptr ? child->GetComponent<ChildOptiInfo>() : nullptr;
    if (step == nullptr) {
        spdlog::warn("Guide panel {} has no step {}; nothing opens", Owner().Name(), path);
        return nullptr;
    }
    // Step 0 types a text that depends on the kind, so it is set at each lookup, before the step
    // starts. This makes the lookup more than a plain query: it overwrites the step's tempString.
    if (index == 0) {
        auto* offer = dynamic_cast<BingoGuide_1*>(step);
        if (offer == nullptr) {
            spdlog::warn("{} of {} is no BingoGuide_1; nothing opens", path, Owner().Name());
            return nullptr;
        }
        offer->tempString = Greeting(type);
    }
    return step;
}

bool BingoGuidePanel::OpenGuide(int index, ITouristGuide& host, GamePalyType type) {
    bingoType = type;
    // The lookup runs first for two reasons: it stops before OpenStep when the step is missing,
    // and it fills in the greeting that step 0 will type.
    if (GetChildOptiInfo(type, index) == nullptr) {
        return false;
    }
    return OpenStep(StepPath(type, index), host);
}
