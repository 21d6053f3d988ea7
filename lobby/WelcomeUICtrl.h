#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
} // namespace engine

// The terms gate: until the player has once accepted the terms of use and the privacy policy,
// it stands over the loading screen and holds its bar. Closing it quits the game.
class WelcomeUICtrl final : public engine::Component {
public:
    // Calls back with true at once when the terms were accepted before; otherwise opens the
    // gate and calls back 0.5 s after Accept. Never calls back with false.
    static void Show(engine::Callback<bool> callback);

    void OnClickAccept();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnCloseUI();

    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _termsButton;
    engine::Ref<engine::Button> _privacyPolicy;
    engine::Ref<engine::Button> _closeUI;
    engine::Callback<bool> _onfinish;

protected:
    void Awake() override;

private:
    void FinishAccept();
};
