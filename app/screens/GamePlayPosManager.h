#pragma once

#include "engine/callback/Event.h"
#include "engine/host/SingleObject.h"

// Turns the back key into a single press and a double press for the bingo screens.
class GamePlayPosManager final : public engine::SingleObject<GamePlayPosManager> {
public:
    // Seconds of frame time, kept in double precision like the clock, so the window's edge
    // falls on the frame it should.
    double m_LastPressEscape = 0;
    double m_DoublePressInterval = 0.2;
    bool m_IsWait = false;
    engine::Event<> onAnglePress;
    engine::Event<> onDoublePrss;
    bool canUseEscapeBack = true;

protected:
    void Update() override;
};
