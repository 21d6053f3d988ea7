/*
 * Decides where the player's data lives and makes sure that folder exists. The choice itself works
 * on plain strings, and the environment is read only in a thin wrapper around it. An empty path
 * carries "nothing to choose from" to Open, which logs it and returns nothing.
 */
#include "engine/os/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// getenv gives null for an unset variable, and a string_view must not be built from null. Unset
// and empty therefore look alike to Choose.
std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::filesystem::path DataFolder::Choose(std::string_view overridePath, std::string_view xdgDataHome,
                                         std::string_view home, std::string_view folderName) {
    if (!overridePath.empty()) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(overridePath, error);
        return error ? std::filesystem::path(overridePath) : absolute;
    }
    // The base directory rules ignore a relative XDG_DATA_HOME, as they do an empty one.
    if (const std::filesystem::path xdg(xdgDataHome); xdg.is_absolute()) {
        return xdg / folderName;
    }
    if (home.empty()) {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "share" / folderName;
}

std::filesystem::path DataFolder::ChooseFromEnvironment(std::string_view overridePath,
                                                        std::string_view folderName) {
    return Choose(overridePath, EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME"), folderName);
}

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& path) {
    if (path.empty()) {
        spdlog::error("No data folder: neither XDG_DATA_HOME nor HOME is set; give one with --data-dir");
        return std::nullopt;
    }
    std::error_code createError;
    // True only when a folder was really made, so the permissions of one that already existed are
    // left alone.
    if (std::filesystem::create_directories(path, createError)) {
        // Saved state is the player's own, so a folder made here is private to them.
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    }
    std::error_code statusError;
    // This test decides, not createError. The creation error is preferred as the cause because it
    // came first.
    if (!std::filesystem::is_directory(path, statusError)) {
        const std::error_code& cause = createError ? createError : statusError;
        spdlog::error("Cannot use {} as the data folder: {}", path.string(),
                      cause ? cause.message() : "it is not a folder");
        return std::nullopt;
    }
    return DataFolder(path);
}

} // namespace engine
