#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Slider;
class Text;
} // namespace engine

// The loading screen: a bar that runs for a set time once the terms are accepted, and hurries
// to full in one second once an early-finish condition holds.
class LoadUICtrl final : public engine::Component {
public:
    // Opens the loading screen and starts the bar once the terms have been accepted.
    static void ShowLoading(float maxTime, std::function<bool()> waitThing, engine::Callback<> callback);

    // The terms gate, which the lobby holds and the game connects: calls back with true once
    // the terms are accepted. Unconnected, the bar starts at once.
    using TermsGate = std::function<void(engine::Callback<bool>)>;
    static inline TermsGate showTerms;

    void StartLoad();
    void DoLoadFinish();

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_ProgressText;
    double m_StartTime = 0;
    float m_StartValue = 0;
    float m_EndValue = 1;
    bool m_IsCheckWaithThing = true;
    bool m_IsUpdate = true;
    float maxWaitTime = 10;
    std::function<bool()> waitThing;
    engine::Callback<> onFinish;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowProgress(float value);
};
