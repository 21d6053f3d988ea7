#include "app/screens/GamePlayPosManager.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"

namespace {

// Frame times are sums of steps; a difference this close to the window counts as on its edge.
constexpr double edgeTolerance = 1e-9;

} // namespace

void GamePlayPosManager::Update() {
    if (!canUseEscapeBack) {
        return;
    }
    const double now = engine::Time::Now();
    if (engine::Input::GetKeyUp(engine::Key::Back)) {
        if (m_IsWait && now - m_LastPressEscape < m_DoublePressInterval - edgeTolerance) {
            m_IsWait = false;
            onDoublePrss.Raise();
            return;
        }
        m_IsWait = true;
        m_LastPressEscape = now;
    }
    // Only strictly after the window: a release on its very edge started a new wait instead.
    if (m_IsWait && now - m_LastPressEscape > m_DoublePressInterval + edgeTolerance) {
        m_IsWait = false;
        onAnglePress.Raise();
    }
}
