#pragma once

#include "engine/core/Ref.h"
#include "engine/host/SingleObject.h"
#include "platform/DelayedReplies.h"
#include "platform/StandInMode.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The desktop's native layer: the calls a phone's native class and activity take, answered
// the way they would be, with replies as JSON messages through the native entry on a later
// frame. Every call is recorded. Nothing here reads a device identifier.
class NativeLayer final : public engine::SingleObject<NativeLayer> {
public:
    static constexpr std::string_view photoTag = "takephoto";

    // The native class.
    void SetStrictMode();
    bool IsInstallApp(std::string_view packageName);
    bool CloseActivity(std::string_view name);
    std::string GetSystemyLanguage();
    void Vibrator(float time);
    void CopyToClipBoard(std::string_view data);
    void ShareText(std::string_view title, std::string_view text);
    void SharePic(std::string_view picPath, std::string_view title, std::string_view text);
    // Opens the picker; its answer is a "takephoto" message, code 1 once the picture is written
    // to fileName, code 0 when the player cancelled or the picture could not be used.
    void TakePhoto(int type, std::string_view fileName);
    // The activity: the second ad network lives there.
    void InitChartBoost(std::string_view objectName, std::string_view replyMethod);
    // The second network's other calls, by method name; none of its adverts exist here.
    bool CallActivity(std::string_view method);

    StandInMode Mode() const;
    void SetMode(StandInMode value) { mode = value; }
    const std::vector<std::string>& Calls() const { return calls; }
    // The packages that count as installed; tests set them.
    std::set<std::string, std::less<>> installedPackages;
    static constexpr std::string_view pickerTemplate = "Prefabs/Platform/PhotoPicker";
    bool PhotoRequested() const { return photoDestination.has_value(); }
    // The player's answer: the picked file, or none for Cancel. The picker calls it, and so do
    // tests in scripted mode.
    void AnswerPhoto(const std::optional<std::filesystem::path>& picked);
    // Sends any text as a message of the native layer on the next frame.
    void Inject(std::string message) { replies.Post(std::move(message)); }

protected:
    void Update() override;

private:
    void Record(std::string call);
    void ReplyPhoto(int code);
    bool IsPhotoDestination(const std::filesystem::path& file) const;

    std::optional<StandInMode> mode;
    std::vector<std::string> calls;
    DelayedReplies replies;
    std::optional<std::filesystem::path> photoDestination;
    engine::Ref<engine::Object> picker;
};
