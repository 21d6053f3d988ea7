#pragma once

#include "app/screens/GamePalyType.h"
#include "engine/host/SingleObject.h"
#include "engine/callback/Callback.h"
#include "engine/core/Object.h"

// Holds the game family in play and switches between the families: back to the lobby page
// (with an interstitial advert where the caller asks for one) or into a bingo round.
class GameTypeMannager final : public engine::SingleObject<GameTypeMannager> {
public:
    using ScreenCallback = engine::Callback<engine::Object*>;

    static inline GamePalyType gamePlayType = GamePalyType::None;

    // The caller's callback always runs before the lobby page opens.
    void OpenDating(bool setShowAd, engine::Callback<> callback);
    void OpenBingoMainGame(ScreenCallback callback);
    void OpenGameMianByLevel(int level, ScreenCallback callback);
    void CloseDating();
};
