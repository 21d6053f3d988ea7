/*
 * Opens and closes the lobby page and opens bingo rounds, all through UIManager. OpenDating sets
 * the family first, so the callback and the page opened after it already see VideoPokers.
 */
#include "app/screens/GameTypeMannager.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"

namespace {

void OpenLobbyPage() {
    UIManager::instance().OpenUI(UIType::VPMainPage);
}

} // namespace

void GameTypeMannager::OpenDating(bool setShowAd, engine::Callback<> callback) {
    gamePlayType = GamePalyType::VideoPokers;
    // Both functions are tested before canShow is called, since calling an empty std::function
    // throws.
    if (setShowAd && interstitialAd.canShow && interstitialAd.show && interstitialAd.canShow()) {
        const auto onWillShow = engine::Callback<>::Closure(nullptr, [callback] {
            callback.Invoke();
            OpenLobbyPage();
        });
        interstitialAd.show(onWillShow);
        return;
    }
    callback.Invoke();
    OpenLobbyPage();
}

void GameTypeMannager::OpenBingoMainGame(ScreenCallback callback) {
    const GameAsset* round = nullptr;
    if (gamePlayType == GamePalyType::VideoBingo) {
        round = &UIType::VdioBingoMainGame;
    } else if (gamePlayType == GamePalyType::SpecialBingo) {
        round = &UIType::BingoTimeMainGame;
    }
    // Other families open nothing, and the callback is not called.
    if (round != nullptr) {
        UIManager::instance().OpenUI(*round, std::move(callback));
    }
}

void GameTypeMannager::OpenGameMianByLevel(int /*level*/, ScreenCallback /*callback*/) {}

void GameTypeMannager::CloseDating() {
    // Destroys the page instead of hiding it, so the next opening builds a new one.
    UIManager::instance().Close(UIType::VPMainPage, true, false);
}
