#pragma once

#include "engine/callback/Callback.h"

#include <functional>
#include <utility>

// The hints of the first speed bingo round, as the round drives them.
class ISpecialBingoGuide {
public:
    virtual ~ISpecialBingoGuide() = default;

    // Shows the hint of one planned call, 1 to 5.
    virtual void OpenGuide(int guideId) = 0;
    virtual void CloseGuieStep() = 0;
    // Ends the line and shows the closing box, whose answer ends the round.
    virtual void OnGuideModeHappenBingo() = 0;

protected:
    ISpecialBingoGuide() = default;
    ISpecialBingoGuide(const ISpecialBingoGuide&) = default;
    ISpecialBingoGuide& operator=(const ISpecialBingoGuide&) = default;
};

// What the speed round reads of its tutorial panel, which is built above the round. The
// tutorials set both where the game is set up; until then, and whenever they answer none, the
// round has no tutorial panel and plays on as any other.
class SpecialBingoGuideSeam final {
public:
    SpecialBingoGuideSeam() = delete;

    // Opens the panel over the round on screen, keeping the round's end action; none when it
    // does not open.
    static inline std::function<ISpecialBingoGuide*(engine::Callback<>)> tryOpenGuide;
    // The panel now open; none otherwise.
    static inline std::function<ISpecialBingoGuide*()> instance;

    static ISpecialBingoGuide* TryOpenGuide(engine::Callback<> mackGameOver) {
        return tryOpenGuide ? tryOpenGuide(std::move(mackGameOver)) : nullptr;
    }
    static ISpecialBingoGuide* Panel() { return instance ? instance() : nullptr; }
};
