#pragma once

#include "engine/host/EngineSystem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

// What the game asks of the operating system: opening links, quitting, and facts about the
// device and the build. In recording mode links are only noted, so tests never start a browser.
// The engine holds it as a system, so game code finds it with Engine::GetSystem.
class OsServices final : public EngineSystem {
public:
    enum class LinkMode { Launch, Record };

    struct Identity {
        std::string productName;
        std::string applicationVersion;
        std::filesystem::path dataFolder;
    };

    static constexpr std::string_view DefaultDeviceModel = "Desktop";
    static constexpr const char* DeviceModelFile = "/sys/devices/virtual/dmi/id/product_name";

    explicit OsServices(Identity identity, LinkMode linkMode = LinkMode::Launch);
    OsServices(const OsServices&) = delete;
    OsServices& operator=(const OsServices&) = delete;
    ~OsServices() override;

    using LinkFailed = std::function<void(const std::string& url)>;
    static constexpr const char* DefaultOpener = "xdg-open";

    // Hands an https: or mailto: link to the opener; any other link is refused with a warning.
    // True when the opener started (or the link was recorded). onFailed runs when the link is
    // refused or the opener cannot start (at once), and when the opener ends in failure, as it
    // does without a browser or mail program (at the end of a later frame).
    bool OpenUrl(std::string_view url, LinkFailed onFailed = {});
    static bool IsOpenableLink(std::string_view url);
    const std::vector<std::string>& RecordedLinks() const { return recordedLinks; }
    // Links go to this program from now on, launched rather than recorded.
    void UseOpener(std::string program);

    // The frame loop stops at the end of the frame in which quit was asked for.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    void OnEndOfFrame() override;

    const std::string& DeviceModel() const { return deviceModel; }
    const std::string& ProductName() const { return identity.productName; }
    const std::string& ApplicationVersion() const { return identity.applicationVersion; }
    const std::filesystem::path& DataFolderPath() const { return identity.dataFolder; }

    // The first line of the file, trimmed; DefaultDeviceModel when it is missing or blank.
    static std::string ReadDeviceModel(const std::filesystem::path& file);

private:
    struct Launched {
        pid_t child;
        std::string url;
        LinkFailed onFailed;
    };

    bool Launch(std::string url, LinkFailed& onFailed);
    // The launches whose opener has ended; those that failed are returned to be reported.
    std::vector<Launched> ReapFinishedLaunches();

    Identity identity;
    LinkMode linkMode;
    std::string deviceModel;
    std::vector<std::string> recordedLinks;
    std::string opener = DefaultOpener;
    std::vector<Launched> launches;
    bool quitRequested = false;
};

} // namespace engine
