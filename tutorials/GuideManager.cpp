#include "tutorials/GuideManager.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/AppConst.h"

namespace {

const GameAsset* GuidePanelOf(GamePalyType type) {
    switch (type) {
    case GamePalyType::VideoPokers:
        return &UIType::VideoPokerGuidePanel;
    case GamePalyType::SpecialBingo:
    case GamePalyType::VideoBingo:
        return &UIType::BingoGuidePanel;
    default:
        return nullptr;
    }
}

} // namespace

bool GuideManager::CheckCanGuide(GamePalyType gamePalyType, int /*index*/) const {
    if (AppConst::TestGuide && gamePalyType != GamePalyType::VideoPokers) {
        return true;
    }
    return !PrefsKeys::LineKey.Get(GamePalyTypeName(gamePalyType));
}

void GuideManager::TryOpenGuide(GamePalyType gamePalyType, ITouristGuide& /*host*/, int index) {
    if (!CheckCanGuide(gamePalyType, index)) {
        return;
    }
    // The panel's steps come with the panels themselves; until then the request opens the panel.
    if (const GameAsset* panel = GuidePanelOf(gamePalyType)) {
        UIManager::instance().OpenUI(*panel);
    }
}

void GuideManager::SetGuideLineOver(GamePalyType gamePalyType) {
    PrefsKeys::LineKey.Set(GamePalyTypeName(gamePalyType), true);
    if (gamePalyType == GamePalyType::VideoPokers) {
        UIManager::instance().Close(UIType::VideoPokerGuidePanel, true, false);
    }
}
