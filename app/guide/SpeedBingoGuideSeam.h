#pragma once

#include "engine/callback/Callback.h"

#include <functional>
#include <utility>

// The hints of the first speed bingo round, as the round drives them.
class ISpeedBingoGuide {
public:
    virtual ~ISpeedBingoGuide() = default;

    // Shows the hint of one planned call, 1 to 5.
    virtual void OpenGuide(int guideId) = 0;
    virtual void CloseGuieStep() = 0;
    // Ends the line and shows the closing box, whose answer ends the round.
    virtual void OnGuideModeHappenBingo() = 0;

protected:
    ISpeedBingoGuide() = default;
    ISpeedBingoGuide(const ISpeedBingoGuide&) = default;
    ISpeedBingoGuide& operator=(const ISpeedBingoGuide&) = default;
};

// What the speed round reads of its tutorial panel, which is built above the round. The
// tutorials set both where the game is set up; until then, and whenever they answer none, the
// round has no tutorial panel and plays on as any other.
class SpeedBingoGuideSeam final {
public:
    SpeedBingoGuideSeam() = delete;

    // Opens the panel over the round on screen, keeping the round's end action; none when it
    // does not open.
    static inline std::function<ISpeedBingoGuide*(engine::Callback<>)> tryOpenGuide;
    // The panel now open; none otherwise.
    static inline std::function<ISpeedBingoGuide*()> instance;

    static ISpeedBingoGuide* TryOpenGuide(engine::Callback<> mackGameOver) {
        return tryOpenGuide ? tryOpenGuide(std::move(mackGameOver)) : nullptr;
    }
    static ISpeedBingoGuide* Panel() { return instance ? instance() : nullptr; }
};
