/*
 * Fills a loading bar by the clock and calls back at its end. ShowLoading opens the screen, hands
 * over the settings and starts the bar, through the terms gate if one is connected. StartLoad
 * notes the time and lets Update work, which moves the bar from m_StartValue to m_EndValue over
 * maxWaitTime and polls waitThing for an early end.
 */
#include "app/screens/LoadUICtrl.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/RequireChild.h"
#include "engine/time/Clock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The bar's value comes from floats; this keeps 0.3 from showing as 31 %.
constexpr double percentTolerance = 1e-4;

} // namespace

void LoadUICtrl::ShowLoading(float maxTime, std::function<bool()> waitThing, engine::Callback<> callback) {
    UIManager::instance().OpenUI(
        UIType::LoadingUI,
        UIManager::OpenCallback::Closure(nullptr, [maxTime, waitThing, callback](engine::Object* screen) {
            auto* loading = screen->GetComponent<LoadUICtrl>();
            if (loading == nullptr) {
                return;
            }
            loading->maxWaitTime = maxTime;
            loading->waitThing = waitThing;
            loading->onFinish = callback;
            if (!showTerms) {
                loading->StartLoad();
                return;
            }
            const engine::Ref<LoadUICtrl> bar(loading);
            showTerms(engine::Callback<bool>::Closure(loading, [bar](bool accepted) {
                // A refusal does not start the bar. The reference is tested because the screen may
                // be gone by the time the answer comes.
                if (accepted && bar) {
                    bar->StartLoad();
                }
            }));
        }));
}

void LoadUICtrl::Awake() {
    m_Slider = engine::Ref<engine::Slider>(
        engine::RequireComponent<engine::Slider>(Owner(), "Content/Progress", "slider"));
    m_ProgressText = engine::Ref<engine::Text>(
        engine::RequireComponent<engine::Text>(Owner(), "Content/ProgressText/Text", "text"));
    ShowProgress(0);
    // The field starts as true, so without this the bar would run before StartLoad.
    m_IsUpdate = false;
}

void LoadUICtrl::StartLoad() {
    m_StartTime = engine::Time::Now();
    if (!waitThing) {
        m_IsCheckWaithThing = false;
    }
    m_IsUpdate = true;
}

void LoadUICtrl::DoLoadFinish() {
    onFinish.Invoke();
}

void LoadUICtrl::Update() {
    if (!m_IsUpdate) {
        return;
    }
    const double now = engine::Time::Now();
    const double elapsed = now - m_StartTime;
    const auto t = static_cast<float>(std::clamp(elapsed / maxWaitTime, 0.0, 1.0));
    ShowProgress(m_StartValue + (m_EndValue - m_StartValue) * t);
    if (elapsed > maxWaitTime + engine::timeTolerance) {
        // Cleared before the callback, so the end is reported once and a StartLoad made inside the
        // callback stays in force.
        m_IsUpdate = false;
        onFinish.Invoke();
    }
    if (m_IsCheckWaithThing && waitThing && waitThing()) {
        m_IsCheckWaithThing = false;
        // Goes on from where the bar stands: if the condition first holds at 4 s of 10, the bar
        // runs from 0.4 to 1 in one second and shows 70 % halfway through it.
        m_StartValue = m_Slider ? m_Slider->Value() : m_StartValue;
        m_StartTime = now;
        maxWaitTime = 1;
    }
}

// The percentage is taken from the value as the bar holds it, rounded up.
void LoadUICtrl::ShowProgress(float value) {
    float held = value;
    if (engine::Slider* slider = m_Slider.Get()) {
        slider->SetValue(value);
        held = slider->Value();
    }
    if (engine::Text* text = m_ProgressText.Get()) {
        text->SetText(
            "Loading:" +
            std::to_string(static_cast<int>(std::ceil(static_cast<double>(held) * 100 - percentTolerance))) +
            "%");
    }
}
