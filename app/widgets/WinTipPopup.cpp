/*
 * Runs the popup as a chain of timed steps in which each schedules the next: Start, ShowTip,
 * HideTip, FinishTip. With the delays below, it closes about 0.5 + 3.0 + 0.7 = 4.2 seconds after
 * Start. _nowTipIndex chooses the sound and banner and _nowWInCount is the amount counted up to,
 * so both must be set before ShowTip runs.
 */
#include "app/widgets/WinTipPopup.h"

#include "app/effects/AnimationExtent.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/TextFormat.h"
#include "app/motion/RotationBack.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"

#include <array>

#include <spdlog/spdlog.h>

namespace {

constexpr double ShowDelay = 0.5;
constexpr float CountSeconds = 1.0F;
// Counted from the moment the banner shows, so it includes the count-up: the final amount stands
// for about 3.0 - 1.0 = 2 seconds.
constexpr double ShownSeconds = 3.0;
constexpr double CloseSeconds = 0.7;

} // namespace

bool WinTipPopup::TemplateExists() {
    return engine::Engine::Current().GetResources().Load<engine::Template>(
               UIType::VideoPukerWinTip.prefabName) != nullptr;
}

void WinTipPopup::Missing(std::int64_t winCount) {
    spdlog::error("The big-win popup has no template; the win of {} cents is not shown and the round goes on",
                  winCount);
}

std::string WinTipPopup::Format(double number) {
    // The cast drops the fraction, so the running count shows whole numbers: 1234.9 is formatted
    // as 1234.
    return TextFormat::GetMonoyString(static_cast<std::int64_t>(number), ',', 3);
}

void WinTipPopup::Awake() {
    // The decorations spin only once the banner shows.
    for (RotationBack* spin : Owner().GetComponentsInChildren<RotationBack>(true)) {
        spin->SetEnabled(false);
    }
}

// The template's "Content" clip opens the popup by itself in the half second before the banner.
void WinTipPopup::Start() {
    if (auto* text = engine::RequireComponent<engine::Text>(Owner(), "Content/WinText", "text")) {
        // The same value the count-up in ShowTip starts from, so the text does not jump when it
        // begins.
        text->text = "0";
    }
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &WinTipPopup::ShowTip), ShowDelay);
}

void WinTipPopup::ShowTip() {
    static constexpr std::array<std::string_view, 3> sounds{SoundType::big_win, SoundType::mega_win,
                                                            SoundType::super_win};
    // Index 2 plays sounds[1] and shows "Content/2". An index outside 1 to 3 has no sound or
    // banner, but the light, the count and the later steps still run, so the popup still closes.
    if (_nowTipIndex >= 1 && _nowTipIndex <= 3) {
        SoundManager::instance().PlayVideoPokerSound(sounds[static_cast<std::size_t>(_nowTipIndex - 1)]);
        if (engine::Object* banner =
                engine::RequireChild(Owner(), "Content/" + std::to_string(_nowTipIndex))) {
            banner->SetActive(true);
        }
    }
    if (engine::Object* light = engine::RequireChild(Owner(), "Content/Light")) {
        light->SetActive(true);
    }
    for (RotationBack* spin : Owner().GetComponentsInChildren<RotationBack>(true)) {
        spin->SetEnabled(true);
    }
    const auto grouped = ForMatNumber::Closure(this, [](double number) { return Format(number); });
    TextNumberLerp::TextLerp(engine::RequireChild(Owner(), "Content/WinText"), 0,
                             static_cast<double>(_nowWInCount), CountSeconds, grouped, {});
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &WinTipPopup::HideTip), ShownSeconds);
}

void WinTipPopup::HideTip() {
    engine::Object* content = Owner().Find("Content");
    AnimationExtent::ReserverPlay(content != nullptr ? content->GetComponent<engine::Animation>() : nullptr);
    // The finish waits for a timer, not for the clip, so CloseSeconds has to cover the clip's
    // length.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &WinTipPopup::FinishTip), CloseSeconds);
}

void WinTipPopup::FinishTip() {
    // Taken out and cleared before the call, so the callback cannot run a second time even if it
    // leads back here. It runs before the popup is closed.
    const engine::Callback<> callback = std::move(_finishCallBack);
    _finishCallBack = {};
    callback.Invoke();
    UIManager::instance().Close(UIType::VideoPukerWinTip, true, false);
}
