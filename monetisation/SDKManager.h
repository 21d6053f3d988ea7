#pragma once

#include "engine/callback/Callback.h"
#include "engine/host/SingleObject.h"
#include "monetisation/NativeMessage.h"

#include <map>
#include <string>
#include <string_view>

// The one door to the native layer (on the desktop, its stand-in in platform/). Requests go out
// as calls by name; results come back as the call's value or later as one JSON message through
// AndroidToApp, which hands it to the handler registered for its tag. It also composes e-mail
// through a mailto: link and quits the game. It reads no device identifier.
class SDKManager final : public engine::SingleObject<SDKManager> {
public:
    using ReplyHandler = engine::Callback<const NativeMessage&>;
    // True once the photo is written to the requested file; false when the player cancelled or
    // the picture could not be used.
    using PhotoCallback = engine::Callback<bool>;

    static constexpr std::string_view takePhotoTag = "takephoto";

    // Replaces the handler of `tag`; an empty handler leaves the old one in place.
    void AddEvent(std::string_view tag, ReplyHandler handler);
    void RemoveEvent(std::string_view tag);
    // The native layer's entry, with one message. Logs its tag and code, never its data.
    void AndroidToApp(std::string_view json);

    // One photo request at a time; a new one replaces the callback of the last, which is then
    // never called. The callback is called once.
    void TakePhoto(int type, std::string_view fileName, PhotoCallback callback);
    bool IsInstallApp(std::string_view packageName);
    bool CloseActivity(std::string_view name);
    std::string GetSystemLanguage();
    void Vibrate(float time);
    void CopyToClipBoard(std::string_view data);
    // Reads no advertising identifier: the call does nothing.
    void GetDevicedAdId() {}
    // Reads no hardware address: always empty.
    std::string GetMacAddr() { return {}; }
    void ShareText(std::string_view title, std::string_view text);
    void SharePic(std::string_view picPath, std::string_view title, std::string_view text);

    // Opens the e-mail composer with "mailto:{emailto}?subject={title}&body={content}".
    void SendEmail(std::string_view emailto, std::string_view title, std::string_view content);
    // Writes the preference store to disk, then quits.
    void QuitGame();
    void Init() {}

protected:
    void Awake() override;

private:
    void DoReciveTakePhotoMessage(const NativeMessage& message);

    std::map<std::string, ReplyHandler, std::less<>> _sdkEvents;
    PhotoCallback _onTakePhoto;
};
