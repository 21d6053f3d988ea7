/*
 * Opens the big-win popup and runs it through a chain of timed steps, each scheduling the next.
 * The static entry point either opens the screen and hands the tip number, the win and the
 * callback to the component there, or calls back at once. From Start the chain waits 0.5, shows
 * the tip, waits 3, starts the hiding animation, waits 0.7 and then closes, so about 4.2 seconds
 * pass before the caller hears back.
 */
#include "poker/legacy/ui/VideoPokerWinTipUICtrl.h"

#include "app/effects/AnimationExtent.h"
#include "app/effects/TextNumberLerp.h"
#include "app/format/TextFormat.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/clip/Animation.h"
#include "engine/core/RequireChild.h"
#include "engine/resources/Template.h"

#include <algorithm>
#include <array>
#include <string>

#include <spdlog/spdlog.h>

void VideoPokerWinTipUICtrl::ShowWinTip(int index, std::int64_t winCount, engine::Callback<> callback) {
    if (!engine::Engine::Current().GetResources().Load<engine::Template>(
            UIType::VideoPukerWinTip.prefabName)) {
        spdlog::info("The big-win popup has no template; the win of {} cents is not shown", winCount);
        callback.Invoke();
        return;
    }
    UIManager::instance().OpenUI(
        UIType::VideoPukerWinTip,
        UIManager::OpenCallback::Closure(nullptr, [index, winCount, callback](engine::Object* screen) {
            auto* tip = screen->GetOrAddComponent<VideoPokerWinTipUICtrl>();
            // The clamp keeps tipIndex usable both as a child name and, less one, as an index into
            // the three sounds: 5 becomes 3 and 0 becomes 1.
            tip->tipIndex = std::clamp(index, 1, 3);
            tip->winCount = winCount;
            tip->onClose = callback;
        }));
}

void VideoPokerWinTipUICtrl::Start() {
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VideoPokerWinTipUICtrl::ShowTip), 0.5);
}

void VideoPokerWinTipUICtrl::ShowTip() {
    static constexpr std::array<std::string_view, 3> sounds{SoundType::big_win, SoundType::mega_win,
                                                            SoundType::super_win};
    SoundManager::instance().PlayVideoPokerSound(sounds[static_cast<std::size_t>(tipIndex - 1)]);
    if (engine::Object* picture = engine::RequireChild(Owner(), "Content/" + std::to_string(tipIndex))) {
        picture->SetActive(true);
    }
    // The count-up runs in doubles, so each step is cut to a whole number before its digits are
    // grouped in threes.
    const auto grouped = ForMatNumber::Closure(this, [](double number) {
        return TextFormat::GetMonoyString(static_cast<std::int64_t>(number), ',', 3);
    });
    TextNumberLerp::TextLerp(engine::RequireChild(Owner(), "Content/WinText"), 0,
                             static_cast<double>(winCount), 1, grouped, {});
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VideoPokerWinTipUICtrl::HideTip), 3);
}

void VideoPokerWinTipUICtrl::HideTip() {
    AnimationExtent::ReserverPlay(Owner().GetComponent<engine::Animation>());
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &VideoPokerWinTipUICtrl::FinishTip),
                                      0.7);
}

void VideoPokerWinTipUICtrl::FinishTip() {
    // Copied out first, so that the call below does not depend on this component outliving the
    // Close.
    const engine::Callback<> callback = onClose;
    UIManager::instance().Close(UIType::VideoPukerWinTip, true, false);
    callback.Invoke();
}
