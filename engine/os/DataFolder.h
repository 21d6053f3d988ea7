#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder that holds the player's saved state and the log: $XDG_DATA_HOME/<name>, or
// ~/.local/share/<name>, unless the command line names another.
class DataFolder final {
public:
    // Picks the folder from an override (empty for none) and the XDG_DATA_HOME and HOME values.
    // Empty when none of them gives one.
    static std::filesystem::path Choose(std::string_view overridePath, std::string_view xdgDataHome,
                                        std::string_view home, std::string_view folderName);
    // Choose with the values of this process's environment.
    static std::filesystem::path ChooseFromEnvironment(std::string_view overridePath,
                                                       std::string_view folderName);

    // Creates the folder when missing. Empty, with an error log, when it cannot be made.
    static std::optional<DataFolder> Open(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path; }

private:
    explicit DataFolder(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path path;
};

} // namespace engine
