#include "tutorials/GuideManager.h"

#include "app/data/PrefsKeys.h"
#include "app/startup/AppConst.h"

bool GuideManager::CheckCanGuide(GamePalyType gamePalyType, int /*index*/) const {
    if (AppConst::TestGuide && gamePalyType != GamePalyType::VideoPokers) {
        return true;
    }
    return !PrefsKeys::LineKey.Get(GamePalyTypeName(gamePalyType));
}
