/*
 * Opens one of three older poker screens by name, at a given level. Start passes on the
 * component's own fields, while OpenScreen is static and can be called without a launcher. It
 * validates first, then stores the family and level in shared statics, and opens the screen last
 * so that the screen finds them set.
 */
#include "poker/legacy/screens/LegacyScreenLauncher.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "engine/core/Object.h"
#include "monetisation/AdsSuperManager.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/legacy/screens/MulitSpritePukerGameMianUICtrl.h"
#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"

#include <spdlog/spdlog.h>

void LegacyScreenLauncher::DescribeFields(engine::FieldList<LegacyScreenLauncher>& fields) {
    fields.Field("screen", &LegacyScreenLauncher::screen)
        .Field("family", &LegacyScreenLauncher::family)
        .Field("level", &LegacyScreenLauncher::level);
}

void LegacyScreenLauncher::Start() {
    // Subtracting the transformed origin cancels the owner's position and leaves its scale:
    // unrotated at (100, 50) with scale 2, (102, 52) - (100, 50) gives (2, 2).
    const engine::Vector2 unit = Owner().TransformPoint({1, 1}) - Owner().TransformPoint({0, 0});
    PlayerGlobalData::localToWorldRate = {unit.x, unit.y, 1};
    AdsSuperManager::instance().Init();
    OpenScreen(screen, family, level);
}

bool LegacyScreenLauncher::OpenScreen(const std::string& screen, int family, int level) {
    const GameAsset* asset = screen == "MultiHand"     ? &MutliPukerGameMainUICtrl::MultiHand
                             : screen == "SingleHand"  ? &VideoPukerGameMainUICtrl::SingleHand
                             : screen == "MultiStrike" ? &MulitSpritePukerGameMianUICtrl::MultiStrike
                                                       : nullptr;
    if (asset == nullptr) {
        spdlog::error("There is no older poker screen \"{}\"", screen);
        return false;
    }
    // Checked before anything is written, so a refused call leaves the family and level in play as
    // they were.
    if (VideoPukerDataMannager::RulerByLevel(level) == nullptr) {
        spdlog::error("Level {} has no poker rules; the {} screen does not open", level, screen);
        return false;
    }
    GameTypeMannager::gamePlayType = static_cast<GamePalyType>(family);
    PlayerGlobalData::gameNowPlayLevel = level;
    VideoPukerDataMannager::levelInPlay = level;
    UIManager::instance().OpenUI(*asset);
    return true;
}
