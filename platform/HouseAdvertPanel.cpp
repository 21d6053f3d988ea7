/*
 * Shows one house advert and counts it down. Awake looks up the panel's parts, Show sets the kind,
 * start time and picture, and Update then redraws the countdown and the close button from the
 * clock and the network. The panel does not close itself: a click is passed on to HouseAdNetwork.
 */
#include "platform/HouseAdvertPanel.h"

#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/HouseAdNetwork.h"
#include "platform/StandInButtons.h"

#include <algorithm>
#include <cmath>
#include <string>

void HouseAdvertPanel::Awake() {
    label = StandInButtons::TextAt(Owner(), "Label");
    countdown = StandInButtons::TextAt(Owner(), "Countdown");
    close = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Close"));
    StandInButtons::Bind(Owner(), "Close", engine::Callback<>::Bind(this, &HouseAdvertPanel::OnClose));
}

void HouseAdvertPanel::Show(bool rewarded) {
    isRewarded = rewarded;
    shownAt = engine::Time::Now();
    if (engine::Text* text = label.Get()) {
        text->SetText(rewarded ? "Rewarded video" : "Advertisement");
    }
    if (engine::Object* art = engine::RequireChild(Owner(), "Art")) {
        if (auto* image = art->GetComponent<engine::Image>()) {
            image->sprite = engine::Engine::Current().GetResources().Load<engine::Sprite>(
                rewarded ? "Sprite/HouseAds/rewarded" : "Sprite/HouseAds/interstitial");
        }
    }
    // Runs once here so that the countdown and close button already fit this advert before the
    // next regular update.
    Update();
}

void HouseAdvertPanel::Update() {
    HouseAdNetwork& network = HouseAdNetwork::instance();
    if (engine::Object* button = close.Get()) {
        button->SetActive(network.CloseOffered());
    }
    const double length =
        network.LengthOf(isRewarded ? HouseAdNetwork::Kind::Rewarded : HouseAdNetwork::Kind::Interstitial);
    const double left = std::max(0.0, length - (engine::Time::Now() - shownAt));
    if (engine::Text* text = countdown.Get()) {
        // Rounds up, so 2.6 s left shows 3 and the finished text waits for the end. The tolerance
        // taken off first keeps a tiny excess over a whole second from adding one.
        const int seconds = static_cast<int>(std::ceil(left - engine::timeTolerance));
        if (seconds > 0) {
            text->SetText((isRewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        } else {
            text->SetText(isRewarded ? "Reward earned" : "");
        }
    }
}

void HouseAdvertPanel::OnClose() {
    HouseAdNetwork::instance().CloseAdvert();
}
