#include "monetisation/SDKManager.h"

#include "app/startup/AppLinks.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"
#include "engine/store/Prefs.h"

void SDKManager::SendEmail(std::string_view emailto, std::string_view title, std::string_view content) {
    AppLinks::SendEmail(emailto, title, content);
}

void SDKManager::QuitGame() {
    engine::Prefs::Save();
    engine::Engine& engine = engine::Engine::Current();
    if (auto* os = engine.GetSystem<engine::OsServices>()) {
        os->Quit();
    } else {
        engine.RequestQuit();
    }
}
