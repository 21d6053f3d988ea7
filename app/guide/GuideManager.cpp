/*
 * Decides whether a tutorial line may run and hands the accepted step requests to the panel seam.
 * A request has to name a family with a line and then pass the check of the stored flag, which the
 * test switch can bypass. Ending a line writes that same flag, so later requests stop at the
 * check.
 */
#include "app/guide/GuideManager.h"

#include "app/data/PrefsKeys.h"
#include "app/guide/GuidePanelSeam.h"
#include "app/startup/AppConst.h"
#include "engine/store/Prefs.h"

#include <spdlog/spdlog.h>

bool GuideManager::HasLine(GamePalyType gamePalyType) {
    return gamePalyType == GamePalyType::VideoPokers || gamePalyType == GamePalyType::SpecialBingo ||
           gamePalyType == GamePalyType::VideoBingo;
}

bool GuideManager::GetGuideLineOver(GamePalyType gamePalyType) const {
    const std::string key = PrefsKeys::LineKey.Name(GamePalyTypeName(gamePalyType));
    // A key that was never written reads as 0, so a line starts out open and no warning is logged.
    const std::int32_t stored = engine::Prefs::GetInt(key, 0);
    if (stored != 0 && stored != 1) {
        spdlog::warn("{} holds {}; only 1 ends a tutorial line, so the line counts as open", key, stored);
    }
    return stored == 1;
}

bool GuideManager::CheckCanGuide(GamePalyType gamePalyType, int /*index*/) const {
    if (AppConst::TestGuide && gamePalyType != GamePalyType::VideoPokers) {
        return true;
    }
    return !GetGuideLineOver(gamePalyType);
}

void GuideManager::TryOpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index) {
    if (!HasLine(gamePalyType) || !CheckCanGuide(gamePalyType, index)) {
        return;
    }
    GuidePanelSeam::OpenGuide(gamePalyType, host, index);
}

void GuideManager::SetGuideLineOver(GamePalyType gamePalyType) {
    // The flag is written before the panel closes, so the line is already marked when the closing
    // runs.
    PrefsKeys::LineKey.Set(GamePalyTypeName(gamePalyType), true);
    if (gamePalyType == GamePalyType::VideoPokers) {
        GuidePanelSeam::ClosePanel(gamePalyType);
    }
}
