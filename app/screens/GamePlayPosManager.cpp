#include "app/screens/GamePlayPosManager.h"

#include "app/screens/BackKeyManager.h"
#include "engine/time/Clock.h"

void GamePlayPosManager::Update() {
    if (!canUseEscapeBack) {
        return;
    }
    const double now = engine::Time::Now();
    if (BackKeyManager::ScreenKeyUp()) {
        if (m_IsWait && now - m_LastPressEscape < m_DoublePressInterval - engine::timeTolerance) {
            m_IsWait = false;
            onDoublePrss.Raise();
            return;
        }
        m_IsWait = true;
        m_LastPressEscape = now;
    }
    // Only strictly after the window: a release on its very edge started a new wait instead.
    if (m_IsWait && now - m_LastPressEscape > m_DoublePressInterval + engine::timeTolerance) {
        m_IsWait = false;
        onAnglePress.Raise();
    }
}
