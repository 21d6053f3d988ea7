/*
 * Leads from the lobby into the two bingo modes. Awake binds both buttons; each click stores the
 * game family and level in static state, then OpenToBingo swaps the screens.
 */
#include "lobby/VideoBottomUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "lobby/LobbyParts.h"

#include <spdlog/spdlog.h>

void VideoBottomUICtrl::Awake() {
    InitBtn();
}

void VideoBottomUICtrl::InitBtn() {
    videoBingoBtn = LobbyParts::Bind(
        Owner(), "VideoBingo", engine::Callback<>::Bind(this, &VideoBottomUICtrl::OnClickVideoBingoBtn));
    specialBingoBtn = LobbyParts::Bind(
        Owner(), "SpecialBingo", engine::Callback<>::Bind(this, &VideoBottomUICtrl::OnClickSpecialBingo));
}

void VideoBottomUICtrl::OnClickVideoBingoBtn() {
    // Family and level are set before the bet screen opens, so code that runs during the opening
    // already sees the chosen mode.
    GameTypeMannager::gamePlayType = GamePalyType::VideoBingo;
    PlayerGlobalData::gameNowPlayLevel = videoBingoLevel;
    OpenToBingo();
}

void VideoBottomUICtrl::OnClickSpecialBingo() {
    GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
    PlayerGlobalData::gameNowPlayLevel = specialBingoLevel;
    OpenToBingo();
}

void VideoBottomUICtrl::OpenToBingo() {
    // Captured by reference and read right after OpenUI, so it counts only a callback that runs
    // within that call.
    bool opened = false;
    UIManager::instance().OpenUI(
        UIType::BingoTimeYaZhu,
        UIManager::OpenCallback::Closure(nullptr, [&opened](engine::Object*) { opened = true; }));
    if (!opened) {
        // Closing the lobby page now would leave the player on an empty screen.
        spdlog::warn("The bingo bet screen did not open; the lobby stays");
        // Undoes the family set by the click handler, as the player remains in the video poker
        // lobby. The bingo level keeps its new value.
        GameTypeMannager::gamePlayType = GamePalyType::VideoPokers;
        return;
    }
    UIManager::instance().Close(UIType::VPMainPage, true, false);
}

// Opens the more-games popup, whatever the handler's name suggests.
void VideoBottomUICtrl::OnClickRemoveAdsButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    UIManager::instance().OpenUI(UIType::VideoPukerMoreGames);
}

void VideoBottomUICtrl::OnClickEarnChipsButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    UIManager::instance().OpenUI(UIType::EarnChipsPopup);
}
