/*
 * Stands between the game and its advert network, adding the input mask, the purchase check and a
 * time limit on interstitials. Init creates the strategy that the other methods forward to; before
 * that, readiness queries answer false and load requests do nothing. ShowInterAd either finishes
 * at once or starts the ShowInterstitial routine, which owns the showing flag and the mask until
 * the advert is over.
 */
#include "monetisation/AdsSuperManager.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "app/startup/AppSettings.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"
#include "monetisation/ads/GoogleAdsStrategy.h"

#include <memory>
#include <spdlog/spdlog.h>

AdsSuperManager& AdsSuperManager::instance() {
    // The reference turns empty when the facade's object is destroyed, and the next call then
    // builds a new one.
    if (AdsSuperManager* existing = live.Get()) {
        return *existing;
    }
    return Create();
}

AdsSuperManager& AdsSuperManager::Create() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Object* copy = engine.Instantiate(templatePath, UIManager::UIRoot());
    if (copy == nullptr) {
        spdlog::warn("Template {} is missing; the advert facade runs without its mask", templatePath);
        // The bare substitute has no "Mask" child, so SetMaskInfo finds nothing to switch and
        // adverts run without blocking input.
        copy = engine.GetScene().CreateObject("AdsSuperManager", UIManager::UIRoot());
    }
    AdsSuperManager* facade = copy->GetOrAddComponent<AdsSuperManager>();
    live = engine::Ref<AdsSuperManager>(facade);
    facade->SetMaskInfo(false);
    // A new engine (a test, a restart) starts its networks again.
    isInit = false;
    return *facade;
}

void AdsSuperManager::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    m_IAdsStrategy = std::make_unique<GoogleAdsStrategy>(this);
    m_IAdsStrategy->Init();
}

void AdsSuperManager::SetMaskInfo(bool states) {
    if (!maskImage) {
        maskImage = engine::Ref<engine::Object>(Owner().Find("Mask"));
    }
    if (engine::Object* mask = maskImage.Get()) {
        mask->SetActive(states);
        if (states) {
            // Above every screen opened since the facade was made.
            Owner().SetAsLastSibling();
        }
    }
}

bool AdsSuperManager::isRemovedAds() const {
    return PrefsKeys::PlayerBuyRemoveAd.Get();
}

bool AdsSuperManager::InterAdIsLoad() const {
    return m_IAdsStrategy != nullptr && m_IAdsStrategy->InterAdIsLoad();
}

bool AdsSuperManager::canShowAds() const {
    return !isRemovedAds() && InterAdIsLoad();
}

void AdsSuperManager::LoadInterAd() {
    // An interstitial that is already loaded is kept, so calling this repeatedly is harmless.
    if (IsCloseAds || isRemovedAds() || InterAdIsLoad() || m_IAdsStrategy == nullptr) {
        return;
    }
    m_IAdsStrategy->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(engine::Callback<> onWillShow, engine::Callback<> onEndShow) {
    // Both callbacks still run, in their usual order, so a caller waiting on them goes on. The
    // load afterwards prepares an advert for the next request; a request made while one is showing
    // also ends here.
    if (isRemovedAds() || showing || !InterAdIsLoad()) {
        onWillShow.Invoke();
        onEndShow.Invoke();
        LoadInterAd();
        return;
    }
    // The mask goes up before onWillShow, so input is already blocked while the caller prepares.
    SetMaskInfo(true);
    onWillShow.Invoke();
    StartRoutine(ShowInterstitial(std::move(onEndShow)));
}

engine::Routine AdsSuperManager::ShowInterstitial(engine::Callback<> onEndShow) {
    showing = true;
    // Cleared before the advert opens; a close left over from the previous one would end the wait
    // immediately.
    interstitialClosed = false;
    co_await engine::WaitForSeconds(showDelay);
    m_IAdsStrategy->ShowInterAd(engine::Callback<>::Bind(this, &AdsSuperManager::OnInterstitialClosed));
    // The limit counts from the show call, not from the request: with a watchdog of 60 s, a show
    // at second 100 is given up at second 160.
    closeDeadline = engine::Time::Now() + AppSettings::Current().adCloseWatchdogSeconds;
    // The condition captures only this: a capture with a destructor inside a co_await
    // expression is destroyed twice by the compiler in use.
    co_await engine::WaitUntil([this] { return CloseCameOrOverdue(); });
    if (!interstitialClosed) {
        spdlog::warn("The interstitial reported no close within {} s; the game goes on without it",
                     AppSettings::Current().adCloseWatchdogSeconds);
    }
    LoadInterAd();
    co_await engine::WaitForSeconds(hideDelay);
    SetMaskInfo(false);
    // Cleared before onEndShow runs, so that callback can itself ask for another interstitial.
    showing = false;
    onEndShow.Invoke();
}

// The tolerance lets a frame that lands a hair before the deadline count as having reached it.
bool AdsSuperManager::CloseCameOrOverdue() const {
    return interstitialClosed || engine::Time::Now() + engine::timeTolerance >= closeDeadline;
}

bool AdsSuperManager::VideoAdIsLoadOk() const {
    return m_IAdsStrategy != nullptr && m_IAdsStrategy->VideoAdIsLoadOk();
}

// Removed adverts are not checked here, since rewarded videos outlast the purchase. A refused load
// drops the callback without calling it.
void AdsSuperManager::LoadVideoAD(engine::Callback<> callback) {
    if (IsCloseAds || m_IAdsStrategy == nullptr) {
        return;
    }
    m_IAdsStrategy->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::PlayVideoAD(engine::Callback<bool> callBack) {
    if (IsCloseAds || m_IAdsStrategy == nullptr) {
        // A refusal is reported as no reward, so the caller is not left waiting for an answer.
        callBack.Invoke(false);
        return;
    }
    m_IAdsStrategy->PlayVideoAD(std::move(callBack));
}

bool AdsSuperManager::FixForLoadingInster() const {
    return m_IAdsStrategy != nullptr && m_IAdsStrategy->ForLoadingInster();
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
    if (m_IAdsStrategy != nullptr) {
        m_IAdsStrategy->LoadVideoAddCallback(isOk);
    }
}
