#include "monetisation/AdsSuperManager.h"

#include "app/data/PrefsKeys.h"
#include "app/screens/UIManager.h"
#include "engine/host/Engine.h"

#include <spdlog/spdlog.h>

AdsSuperManager& AdsSuperManager::instance() {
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
        copy = engine.GetScene().CreateObject("AdsSuperManager", UIManager::UIRoot());
    }
    if (engine::Object* mask = copy->Find("Mask")) {
        mask->SetActive(false);
    }
    AdsSuperManager* facade = copy->GetOrAddComponent<AdsSuperManager>();
    live = engine::Ref<AdsSuperManager>(facade);
    return *facade;
}

void AdsSuperManager::Init() {
    if (initialised) {
        return;
    }
    initialised = true;
    spdlog::info("Adverts: the house network has no interstitial to load yet");
}

bool AdsSuperManager::canShowAds() const {
    return !PrefsKeys::PlayerBuyRemoveAd.Get() && interstitialLoaded;
}

void AdsSuperManager::ShowInterAd(engine::Callback<> onWillShow, engine::Callback<> onEndShow) {
    onWillShow.Invoke();
    onEndShow.Invoke();
}
