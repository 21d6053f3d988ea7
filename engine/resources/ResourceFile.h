#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the bytes of a resource file that is parsed as a whole (templates, data), refusing one
// that is larger than any the game ships by far, so that a broken or planted file cannot stall
// start-up before anything looks at it.
class ResourceFile final {
public:
    static constexpr std::uintmax_t maxTextBytes = std::uintmax_t{4} << 20;

    ResourceFile() = delete;

    // The file's bytes; none with a log line naming `kind` ("Template", "Text resource") when the
    // file cannot be read or holds more than maxTextBytes.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string_view kind);
};

} // namespace engine
