/*
 * Sends the game's requests to the native layer and routes its replies back. Many requests are
 * plain forwards whose result, if any, is the return value. A photo is different: TakePhoto stores
 * the callback, and the reply comes in later through AndroidToApp, is looked up by tag in the
 * handler map and reaches DoReciveTakePhotoMessage, which answers the stored callback. Awake
 * registers that handler, so it must have run before a photo reply can be delivered.
 */
#include "monetisation/SDKManager.h"

#include "app/startup/AppLinks.h"
#include "engine/host/Engine.h"
#include "engine/log/LogExcerpt.h"
#include "engine/os/OsServices.h"
#include "engine/store/Prefs.h"
#include "platform/NativeLayer.h"

#include <spdlog/spdlog.h>
#include <utility>

void SDKManager::Awake() {
    NativeLayer::instance().SetStrictMode();
    AddEvent(takePhotoTag, ReplyHandler::Bind(this, &SDKManager::DoReciveTakePhotoMessage));
}

void SDKManager::AddEvent(std::string_view tag, ReplyHandler handler) {
    if (handler.IsEmpty()) {
        return;
    }
    _sdkEvents.insert_or_assign(std::string(tag), std::move(handler));
}

void SDKManager::RemoveEvent(std::string_view tag) {
    // The map's std::less<> lets a string_view be compared with the stored keys without building a
    // string. An unknown tag changes nothing.
    if (const auto found = _sdkEvents.find(tag); found != _sdkEvents.end()) {
        _sdkEvents.erase(found);
    }
}

void SDKManager::AndroidToApp(std::string_view json) {
    const auto message = NativeMessage::Parse(json);
    if (!message) {
        return;
    }
    spdlog::info("Native message: tag \"{}\", code {}", engine::LogExcerpt(message->tag), message->code);
    // A tag that was missing, of the wrong kind or too long is empty by now, so such a message is
    // dropped here unless a handler was added for the empty tag.
    const auto found = _sdkEvents.find(message->tag);
    if (found == _sdkEvents.end()) {
        spdlog::warn("Native message with tag \"{}\" has no handler; dropped",
                     engine::LogExcerpt(message->tag));
        return;
    }
    // A copy: the handler may replace itself.
    const ReplyHandler handler = found->second;
    handler.Invoke(*message);
}

void SDKManager::TakePhoto(int type, std::string_view fileName, PhotoCallback callback) {
    // Stored before the request goes out, so that even a reply arriving during the call finds its
    // callback.
    _onTakePhoto = std::move(callback);
    NativeLayer::instance().TakePhoto(type, fileName);
}

void SDKManager::DoReciveTakePhotoMessage(const NativeMessage& message) {
    // Only 1 (photo written) and 0 (no photo) answer the request. Another code leaves the callback
    // in place, so a later valid reply can still answer it.
    if (message.code != 0 && message.code != 1) {
        spdlog::warn("Photo reply with code {} ignored", message.code);
        return;
    }
    if (_onTakePhoto.IsEmpty()) {
        spdlog::warn("Photo reply without a photo request; ignored");
        return;
    }
    // The member is emptied before the callback runs, so the callback may start a new TakePhoto
    // without its new callback being wiped afterwards.
    std::exchange(_onTakePhoto, {}).Invoke(message.code == 1);
}

bool SDKManager::IsInstallApp(std::string_view packageName) {
    return NativeLayer::instance().IsInstallApp(packageName);
}

bool SDKManager::CloseActivity(std::string_view name) {
    return NativeLayer::instance().CloseActivity(name);
}

std::string SDKManager::GetSystemLanguage() {
    return NativeLayer::instance().GetSystemyLanguage();
}

void SDKManager::Vibrate(float time) {
    NativeLayer::instance().Vibrator(time);
}

void SDKManager::CopyToClipBoard(std::string_view data) {
    NativeLayer::instance().CopyToClipBoard(data);
}

void SDKManager::ShareText(std::string_view title, std::string_view text) {
    NativeLayer::instance().ShareText(title, text);
}

void SDKManager::SharePic(std::string_view picPath, std::string_view title, std::string_view text) {
    NativeLayer::instance().SharePic(picPath, title, text);
}

void SDKManager::SendEmail(std::string_view emailto, std::string_view title, std::string_view content) {
    AppLinks::SendEmail(emailto, title, content);
}

void SDKManager::QuitGame() {
    // Saved first, because nothing after the quit request can be relied on to run.
    engine::Prefs::Save();
    engine::Engine& engine = engine::Engine::Current();
    // The system service is preferred for quitting; an engine running without one is asked to stop
    // by itself.
    if (auto* os = engine.GetSystem<engine::OsServices>()) {
        os->Quit();
    } else {
        engine.RequestQuit();
    }
}
