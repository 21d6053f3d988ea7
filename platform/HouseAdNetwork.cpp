/*
 * Imitates an ad network on the game's frame clock: requests are queued with a frame number, and
 * Update hands out what has come due. Within one Update the consent answers go first, then failed
 * shows, initialisation, the consent form, finished loads and the reward clock. Load fills one
 * slot per kind, Show spends it and moves the advert into the showing state, and CloseAdvert ends
 * that state. Callbacks may call back into the network, so queue entries and state are taken out
 * before the callbacks run.
 */
#include "platform/HouseAdNetwork.h"

#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "platform/ConsentForm.h"
#include "platform/HouseAdvertPanel.h"
#include "platform/PlatformSettings.h"
#include "platform/StandInPanels.h"

#include <spdlog/spdlog.h>

namespace {

const char* KindName(HouseAdNetwork::Kind kind) {
    return kind == HouseAdNetwork::Kind::Interstitial ? "interstitial" : "rewarded";
}

} // namespace

StandInMode HouseAdNetwork::Mode() const {
    return mode.value_or(PlatformSettings::Current().mode);
}

double HouseAdNetwork::LengthOf(Kind kind) const {
    const PlatformSettings::Ads& ads = PlatformSettings::Current().ads;
    return kind == Kind::Interstitial ? ads.interstitialSeconds : ads.rewardedSeconds;
}

// Without a reader, or with a number other than 1 or 2, the answer counts as Unknown and the form
// is still asked for.
HouseAdNetwork::Consent HouseAdNetwork::StoredConsent() const {
    const int stored = readConsent ? readConsent() : 0;
    if (stored == static_cast<int>(Consent::Granted) || stored == static_cast<int>(Consent::Refused)) {
        return static_cast<Consent>(stored);
    }
    return Consent::Unknown;
}

void HouseAdNetwork::Later(Done done, std::optional<Error> error) {
    answers.push_back({engine::Time::Frame(), std::move(done), std::move(error)});
}

void HouseAdNetwork::RequestConsentInfoUpdate(Done done) {
    calls.push_back("RequestConsentInfoUpdate");
    // The error override is taken as it is used, so it fails one request and the next succeeds.
    Later(std::move(done), std::exchange(consentUpdateError, std::nullopt));
}

void HouseAdNetwork::LoadAndShowConsentFormIfRequired(Done done) {
    calls.push_back("LoadAndShowConsentFormIfRequired");
    if (auto error = std::exchange(consentFormError, std::nullopt)) {
        Later(std::move(done), std::move(error));
        return;
    }
    if (StoredConsent() != Consent::Unknown) {
        Later(std::move(done), std::nullopt);
        return;
    }
    // Nothing opens yet: Update opens the form once mayAskConsent agrees, and in scripted mode the
    // request waits for AnswerConsent.
    consentPending = true;
    consentDone = std::move(done);
}

void HouseAdNetwork::AnswerConsent(bool allow) {
    if (!consentPending) {
        return;
    }
    calls.push_back(allow ? "AnswerConsent allow" : "AnswerConsent refuse");
    consentPending = false;
    if (writeConsent) {
        // Written before the reply is queued, so that a caller checking CanRequestAds in its
        // callback finds the new answer.
        writeConsent(static_cast<int>(allow ? Consent::Granted : Consent::Refused));
    }
    if (engine::Object* form = consentForm.Get()) {
        GetScene().Destroy(form);
    }
    consentForm = {};
    Later(std::exchange(consentDone, {}), std::nullopt);
}

void HouseAdNetwork::Initialize(engine::Callback<> done) {
    calls.push_back("Initialize");
    initialising.emplace(engine::Time::Frame(), std::move(done));
}

void HouseAdNetwork::Load(Kind kind, std::string_view unitId, Loaded done) {
    calls.push_back(std::string("Load ") + KindName(kind) + " " + std::string(unitId.substr(0, 64)));
    // With a fillFrames of 3, a load asked for in frame 100 is due from frame 103.
    const int frames = fillFrames.value_or(PlatformSettings::Current().ads.fillFrames);
    loads.push_back({kind, engine::Time::Frame() + static_cast<std::uint64_t>(frames), std::move(done)});
}

void HouseAdNetwork::Show(Kind kind, ShowEvents events) {
    calls.push_back(std::string("Show ") + KindName(kind));
    // failNextShow is tested last, so it is used up only by a show that would otherwise have gone
    // ahead.
    if (!held[Index(kind)] || showing || std::exchange(failNextShow, false)) {
        FailToOpen(std::move(events.failedToOpen));
        return;
    }
    // One load serves one show; the slot is spent even if the panel then fails to open.
    held[Index(kind)] = false;
    if (Mode() == StandInMode::Interactive && !OpenAdvertPanel(kind)) {
        FailToOpen(std::move(events.failedToOpen));
        return;
    }
    // Set before opened runs, so its handler already sees the advert as showing. Scripted mode
    // gets here without a panel and uses the same clock.
    showing = Showing{kind, engine::Time::Now(), std::move(events)};
    showing->events.opened.Invoke();
}

void HouseAdNetwork::FailToOpen(engine::Callback<std::string> failed) {
    // Reported on the next frame, as the network would.
    failures.emplace_back(engine::Time::Frame(), std::move(failed));
}

std::optional<HouseAdNetwork::Kind> HouseAdNetwork::ShowingKind() const {
    return showing ? std::optional<Kind>(showing->kind) : std::nullopt;
}

bool HouseAdNetwork::CloseOffered() const {
    if (!showing) {
        return false;
    }
    // An interstitial of length 5 shown at time 20 can be closed from 25; the tolerance absorbs
    // rounding in the clock.
    return showing->kind == Kind::Rewarded ||
           engine::Time::Now() - showing->shownAt + engine::timeTolerance >= LengthOf(showing->kind);
}

void HouseAdNetwork::CloseAdvert() {
    if (!CloseOffered()) {
        return;
    }
    calls.push_back("CloseAdvert");
    // The state is cleared before closed runs, because Show refuses while an advert is showing and
    // the handler may want the next one.
    Showing closing = std::move(*showing);
    showing.reset();
    if (engine::Object* panel = advertPanel.Get()) {
        GetScene().Destroy(panel);
    }
    advertPanel = {};
    closing.events.closed.Invoke();
}

void HouseAdNetwork::Update() {
    const std::uint64_t frame = engine::Time::Frame();
    std::vector<PendingDone> due;
    // Due answers are moved to their own list first: a callback may call Later, which would grow
    // this vector while it is being walked. Answers posted in this frame wait for the next.
    std::erase_if(answers, [&](PendingDone& answer) {
        if (answer.postedFrame >= frame) {
            return false;
        }
        due.push_back(std::move(answer));
        return true;
    });
    for (const PendingDone& answer : due) {
        answer.done.Invoke(answer.error);
    }
    std::vector<engine::Callback<std::string>> failed;
    std::erase_if(failures, [&](auto& entry) {
        if (entry.first >= frame) {
            return false;
        }
        failed.push_back(std::move(entry.second));
        return true;
    });
    for (const auto& callback : failed) {
        callback.Invoke("The advert cannot be shown");
    }
    if (initialising && initialising->first < frame) {
        const engine::Callback<> done = std::move(initialising->second);
        // Cleared before the call, so an Initialize made inside the callback is not wiped out.
        initialising.reset();
        done.Invoke();
    }
    if (consentPending && !consentForm && Mode() == StandInMode::Interactive && mayAskConsent &&
        mayAskConsent()) {
        OpenConsentForm();
    }
    FinishLoads();
    RunAdvertClock();
}

void HouseAdNetwork::OpenConsentForm() {
    engine::Object* form = StandInPanels::Open(consentTemplate);
    if (form == nullptr || form->GetComponent<ConsentForm>() == nullptr) {
        if (form != nullptr) {
            GetScene().Destroy(form);
        }
        // Ends the request, so Update does not try the broken template again each frame and the
        // caller gets an error instead of waiting.
        consentPending = false;
        Later(std::exchange(consentDone, {}), Error{1, "The consent form cannot be shown"});
        return;
    }
    consentForm = engine::Ref<engine::Object>(form);
}

void HouseAdNetwork::FinishLoads() {
    const std::uint64_t frame = engine::Time::Frame();
    // The fill setting is read when the load finishes, not when it was asked for.
    const bool fills = fill.value_or(PlatformSettings::Current().ads.fill);
    std::vector<PendingLoad> due;
    std::erase_if(loads, [&](PendingLoad& load) {
        if (load.dueFrame > frame) {
            return false;
        }
        due.push_back(std::move(load));
        return true;
    });
    for (const PendingLoad& load : due) {
        // Set before the callback, which may therefore call Show at once. A load without fill also
        // empties a slot filled earlier.
        held[Index(load.kind)] = fills;
        load.done.Invoke(fills, fills ? std::string("house fill") : std::string("No fill"));
    }
}

void HouseAdNetwork::RunAdvertClock() {
    if (!showing || showing->rewarded || showing->kind != Kind::Rewarded) {
        return;
    }
    if (engine::Time::Now() - showing->shownAt + engine::timeTolerance >= LengthOf(Kind::Rewarded)) {
        // Marks the reward as given, so later updates of the same show return early.
        showing->rewarded = true;
        calls.push_back("Rewarded");
        showing->events.rewarded.Invoke();
    }
}

bool HouseAdNetwork::OpenAdvertPanel(Kind kind) {
    engine::Object* panel = StandInPanels::Open(advertTemplate);
    auto* advert = panel != nullptr ? panel->GetComponent<HouseAdvertPanel>() : nullptr;
    if (advert == nullptr) {
        if (panel != nullptr) {
            GetScene().Destroy(panel);
        }
        return false;
    }
    advert->Show(kind == Kind::Rewarded);
    advertPanel = engine::Ref<engine::Object>(panel);
    return true;
}
