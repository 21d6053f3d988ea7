/*
 * Answers the legal links from the current settings, for the Google channel only, and builds
 * folder paths from what the engine's OS services report.
 */
#include "app/startup/AppConst.h"

#include "app/startup/AppSettings.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"

#include <spdlog/spdlog.h>

std::string AppConst::TermHttpUr() {
    return Channel == GameChannel::Google ? AppSettings::Current().googleTermsUrl : std::string();
}

std::string AppConst::policyHttpUrl() {
    return Channel == GameChannel::Google ? AppSettings::Current().googlePrivacyUrl : std::string();
}

std::string AppConst::persistentDataPath() {
    const auto* os = engine::Engine::CurrentSystem<engine::OsServices>();
    if (os == nullptr) {
        spdlog::warn("The data folder was asked for while the engine has no OS services");
        return {};
    }
    // The data folder is already the product's own ("…/orvanta"), so no product folder is added.
    return os->DataFolderPath().string() + "/";
}

std::string AppConst::TempDir() {
    // The first part already ends in "/", so "/data/" becomes "/data/GameTemp/". The folder is
    // only named here, not created.
    return persistentDataPath() + "GameTemp/";
}
