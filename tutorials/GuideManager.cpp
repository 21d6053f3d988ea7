#include "tutorials/GuideManager.h"

#include "app/data/PrefsKeys.h"
#include "app/startup/AppConst.h"

#include <spdlog/spdlog.h>

bool GuideManager::CheckCanGuide(GamePalyType gamePalyType, int /*index*/) const {
    if (AppConst::TestGuide && gamePalyType != GamePalyType::VideoPokers) {
        return true;
    }
    return !PrefsKeys::LineKey.Get(GamePalyTypeName(gamePalyType));
}

void GuideManager::TryOpenGuide(GamePalyType gamePalyType, ITouristGuide* /*touristGuide*/, int index) {
    if (!CheckCanGuide(gamePalyType, index)) {
        return;
    }
    spdlog::info("Tutorial step {} of {} is asked for, but the tutorial panel is not built yet", index,
                 GamePalyTypeName(gamePalyType));
}
