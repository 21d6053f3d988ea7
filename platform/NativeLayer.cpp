/*
 * Answers the calls a game makes to a phone's native class, mostly by recording them and returning
 * a fixed or configured result. The photo request is the one with a longer path: TakePhoto checks
 * and stores the destination, AnswerPhoto takes the player's choice and runs the import, and
 * ReplyPhoto queues a JSON message that Update delivers. The stored destination marks a request as
 * open, so an answer without one does nothing.
 */
#include "platform/NativeLayer.h"

#include "engine/core/Scene.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/os/OsServices.h"
#include "platform/PhotoImport.h"
#include "platform/PhotoPicker.h"
#include "platform/PlatformSettings.h"
#include "platform/StandInPanels.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Bounds the caller's text kept in the call record, counted in bytes.
constexpr std::size_t recordedLength = 64;

std::string Cut(std::string_view text) {
    return std::string(text.substr(0, recordedLength));
}

} // namespace

// A mode set by SetMode wins over the settings file, which is otherwise asked on each call.
StandInMode NativeLayer::Mode() const {
    return mode.value_or(PlatformSettings::Current().mode);
}

void NativeLayer::Record(std::string call) {
    calls.push_back(std::move(call));
}

void NativeLayer::SetStrictMode() {
    Record("SetStrictMode");
}

bool NativeLayer::IsInstallApp(std::string_view packageName) {
    Record("IsInstallApp " + Cut(packageName));
    return installedPackages.contains(packageName);
}

bool NativeLayer::CloseActivity(std::string_view name) {
    Record("CloseActivity " + Cut(name));
    return true;
}

// The language of the environment's locale, as "en-US"; "en" when none is set.
std::string NativeLayer::GetSystemyLanguage() {
    Record("GetSystemyLanguage");
    const char* locale = std::getenv("LC_ALL");
    if (locale == nullptr || *locale == '\0') {
        locale = std::getenv("LANG");
    }
    // An unset or empty LC_ALL gives way to LANG. The name then loses its encoding and modifier:
    // "pt_BR.UTF-8" becomes "pt_BR" here and "pt-BR" below.
    std::string name = locale != nullptr ? locale : "";
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en";
    }
    std::replace(name.begin(), name.end(), '_', '-');
    return Cut(name);
}

void NativeLayer::Vibrator(float time) {
    Record("Vibrator " + std::to_string(time));
}

void NativeLayer::CopyToClipBoard(std::string_view) {
    // The text itself is not recorded: it is the player's.
    Record("CopyToClipBoard");
}

void NativeLayer::ShareText(std::string_view, std::string_view) {
    Record("ShareText");
}

void NativeLayer::SharePic(std::string_view, std::string_view, std::string_view) {
    Record("SharePic");
}

void NativeLayer::InitChartBoost(std::string_view objectName, std::string_view replyMethod) {
    Record("InitChartBoost " + Cut(objectName) + " " + Cut(replyMethod));
}

void NativeLayer::TakePhoto(int type, std::string_view fileName) {
    Record("TakePhoto " + std::to_string(type));
    const std::filesystem::path destination(fileName);
    if (!IsPhotoDestination(destination)) {
        spdlog::warn("Photo: the requested file is not a PNG file in the data folder; refused");
        ReplyPhoto(0);
        return;
    }
    // A request made while a picker is open replaces the destination, and that picker's answer
    // then serves the new request. Outside interactive mode no picker opens and the request waits
    // for AnswerPhoto.
    photoDestination = destination;
    if (Mode() != StandInMode::Interactive || picker) {
        return;
    }
    engine::Object* opened = StandInPanels::Open(pickerTemplate);
    if (opened == nullptr || opened->GetComponent<PhotoPicker>() == nullptr) {
        if (opened != nullptr) {
            GetScene().Destroy(opened);
        }
        // The destination is already stored, so this ends the request with code 0 instead of
        // leaving it open.
        AnswerPhoto(std::nullopt);
        return;
    }
    picker = engine::Ref<engine::Object>(opened);
}

// The native layer writes only the one picture file the game keeps, in its data folder.
bool NativeLayer::IsPhotoDestination(const std::filesystem::path& file) const {
    auto* os = engine::Engine::CurrentSystem<engine::OsServices>();
    if (os == nullptr || os->DataFolderPath().empty() || file.extension() != ".png") {
        return false;
    }
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(os->DataFolderPath(), error);
    const auto parent = std::filesystem::weakly_canonical(file.parent_path(), error);
    return !error && parent == folder && file.filename() == file.filename().lexically_normal();
}

void NativeLayer::AnswerPhoto(const std::optional<std::filesystem::path>& picked) {
    if (!photoDestination) {
        return;
    }
    // Cleared before anything else, so a second answer to the same request returns at the check
    // above and only one reply is sent.
    const std::filesystem::path destination = *std::exchange(photoDestination, std::nullopt);
    if (engine::Object* open = picker.Get()) {
        GetScene().Destroy(open);
    }
    picker = {};
    // Cancel skips the import and gives 0, as does a failed import.
    ReplyPhoto(picked && PhotoImport::Import(*picked, destination) ? 1 : 0);
}

void NativeLayer::ReplyPhoto(int code) {
    replies.Post(engine::Json::Write(engine::Json::Value{{"tag", photoTag}, {"code", code}, {"data", ""}}));
}

bool NativeLayer::CallActivity(std::string_view method) {
    Record("activity " + Cut(method));
    return false;
}

void NativeLayer::Update() {
    replies.DeliverDue();
}
