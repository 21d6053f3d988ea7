#include "bingo/bet/SpeedBingoEntry.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Scene.h"

namespace BingoTime {

void SpeedBingoEntry::Update() {
    if (opened) {
        return;
    }
    if (GetScene().FindObject("LoadingUI") != nullptr || GetScene().FindObject("WelcomeUI") != nullptr) {
        startUpShown = true;
        return;
    }
    if (!startUpShown) {
        return;
    }
    opened = true;
    GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
    PlayerGlobalData::gameNowPlayLevel = 2;
    UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
    // As the lobby's bottom bar does: the lobby page goes, so nothing below takes a press.
    UIManager::instance().Close(UIType::VPMainPage, true, false);
}

} // namespace BingoTime
