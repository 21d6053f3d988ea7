/*
 * Polls whether a rewarded video is ready, mirrors that in the earn button and plays the video on
 * a click. The payout has two halves: the balance changes inside the advert callback, while the
 * flying coins and the count-up follow later in ShowPaid and only display it. The two counters
 * timer and timeSec pace the polling, and OnVideoEnd sets both to their limits to force a check.
 */
#include "lobby/progression/EarnChipPopUpUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "lobby/VideoTopBarCtr.h"
#include "monetisation/AdsSuperManager.h"

#include <spdlog/spdlog.h>

void EarnChipPopUpUICtrl::DescribeFields(engine::FieldList<EarnChipPopUpUICtrl>& fields) {
    fields.Field("icon", &EarnChipPopUpUICtrl::icon).Field("closeButton", &EarnChipPopUpUICtrl::closeButton);
}

void EarnChipPopUpUICtrl::Awake() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (button == nullptr) {
        spdlog::error("{} carries the earn button's controller without a button", Owner().Path());
        return;
    }
    m_EarnButton = engine::Ref<engine::Button>(button);
    button->onClick.Subscribe(engine::Callback<>::Bind(this, &EarnChipPopUpUICtrl::OnClickEarnButton));
    // Off until a refresh finds a video. The timer starts at its limit, so the first Update
    // already does that.
    button->interactable = false;
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.Subscribe(engine::Callback<>::Bind(this, &EarnChipPopUpUICtrl::OnClickClose));
    }
}

void EarnChipPopUpUICtrl::Update() {
    timer += engine::Time::Delta();
    if (timer < refreshSeconds) {
        return;
    }
    timer = 0;
    UpdateEarnBtn();
    // One tick is one refresh of 2 seconds, so a missing video is requested about every 50
    // seconds. Counting starts at 20, which puts the first request on the fifth refresh, some 8
    // seconds after the first frame.
    if (++timeSec < loadCheckTicks) {
        return;
    }
    timeSec = 0;
    if (!AdsSuperManager::instance().VideoAdIsLoadOk()) {
        AdsSuperManager::instance().LoadVideoAD({});
    }
}

void EarnChipPopUpUICtrl::UpdateEarnBtn() {
    if (engine::Button* button = m_EarnButton.Get()) {
        button->interactable = AdsSuperManager::instance().VideoAdIsLoadOk();
    }
}

void EarnChipPopUpUICtrl::OnClickEarnButton() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Owned by no screen: the reward is credited when it is reported, even with the popup gone.
    AdsSuperManager::instance().PlayVideoAD(engine::Callback<bool>::Closure(
        nullptr, [popup = engine::Ref<EarnChipPopUpUICtrl>(this)](bool rewarded) {
            if (rewarded) {
                PlayerGlobalData::AddPlayerDollarCount(rewardCents);
            }
            // The callback has no owner to end it with the popup, so the popup is reached through
            // a reference that is checked first.
            if (EarnChipPopUpUICtrl* live = popup.Get()) {
                live->OnVideoEnd(rewarded);
            }
        }));
}

void EarnChipPopUpUICtrl::OnVideoEnd(bool rewarded) {
    if (rewarded) {
        // Already credited; the pause only delays the coins and the count-up.
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &EarnChipPopUpUICtrl::ShowPaid),
                                          payDelay);
    }
    // The next frame refreshes the button and asks for a new video when none is ready.
    timer = refreshSeconds;
    // The next tick raises this to 26, past the limit, so the request does not wait out another
    // full round.
    timeSec = loadCheckTicks;
}

void EarnChipPopUpUICtrl::ShowPaid() {
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    if (bar == nullptr) {
        return;
    }
    engine::Object* coin = icon.Get();
    engine::Object* target = bar->coinIcon.Get();
    // The flight needs both its start and its target. Without either, the bar still counts up.
    if (coin != nullptr && target != nullptr) {
        bar->ShowCotiuneFlayObj(*coin, coin->WorldPosition(), target->WorldPosition(), Vector3{1, 1, 1},
                                flyTime, flyDelay, flyCount, {}, &Owner());
    }
    bar->LerpAddCoinEffect(rewardCents, countUpSeconds);
}

void EarnChipPopUpUICtrl::OnClickClose() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    UIManager::instance().Close(UIType::EarnChipsPopup, true, false);
}
