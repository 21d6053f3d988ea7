#pragma once

#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"
#include "platform/HouseAdNetwork.h"

#include <optional>
#include <string>
#include <vector>

// Gathers the player's consent, then starts the ad network and loads, shows and reloads one
// interstitial and one rewarded advert. Nothing loads before the network has started, and it
// starts only after consent that allows adverts.
class AdmobController final : public engine::SingleObject<AdmobController> {
public:
    std::string interstitialAdUnitId;
    std::string rewardedAdAdUnitId;
    bool openLog = false;
    bool inited = false;
    // Run when an interstitial closes, and when one fails to open, which ends it as well.
    engine::Callback<> adsCloseEvent;
    bool instersInLoading = false;
    bool videoInLoading = false;

    void Init(std::string idInters, std::string idVideo, bool autoLoadAd, bool openLog);
    // Runs `then` once the consent gathering started by Init has ended, answered or failed; at
    // once when none is under way (never started, or the answer was given in an earlier run).
    void AfterConsent(engine::Callback<> then);
    bool currentIntersIsLoadOk() const;
    void RequestInterstitial();
    void ShowInterstitialAd();
    bool currentVidoAdIsLoadOk() const;
    void LoadRewardedAd();
    // Calls back once: true when the reward was earned; false when the advert was closed
    // earlier, failed to show or was not loaded.
    void ShowRewardedAd(engine::Callback<bool> callBack);
    void DestoryInster();

private:
    void OnConsentInfo(std::optional<HouseAdNetwork::Error> error);
    void OnConsentForm(std::optional<HouseAdNetwork::Error> error);
    void OnNetworkStarted();
    void EndConsentGathering();
    void OnInterstitialLoaded(bool ok, std::string response);
    void OnInterstitialOpened();
    void OnInterstitialFailedToOpen(std::string error);
    void OnInterstitialClosed();
    void OnRewardedLoaded(bool ok, std::string response);
    void OnRewarded();
    void OnRewardedEnded();
    void OnRewardedFailedToShow(std::string error);
    void AnswerRewarded(bool earned);

    bool interstitialAd = false;
    bool extraRewardedAd = false;
    engine::Callback<bool> m_CurrentWatchVidoCallback;
    bool gatheringConsent = false;
    std::vector<engine::Callback<>> afterConsent;
};
