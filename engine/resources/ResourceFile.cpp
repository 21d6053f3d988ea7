/*
 * Reads a whole file into memory in chunks under a size cap, tested before opening and again after
 * each chunk. An empty file gives an empty text, not none.
 */
#include "engine/resources/ResourceFile.h"

#include <array>
#include <fstream>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Returns nullopt so that both checks can log and leave in one statement. The shift turns bytes
// into MiB: 4194304 becomes 4.
std::nullopt_t Oversized(std::string_view kind, const std::filesystem::path& file, std::uintmax_t size) {
    spdlog::error("{} {} holds {} bytes, more than the {} MiB a resource may hold; it is not read", kind,
                  file.string(), size, ResourceFile::maxTextBytes >> 20);
    return std::nullopt;
}

} // namespace

std::optional<std::string> ResourceFile::ReadText(const std::filesystem::path& file, std::string_view kind) {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size > maxTextBytes) {
        return Oversized(kind, file, size);
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::array<char, 64 * 1024> chunk{};
    // Bounded as it reads too: the size above may be unknown or the file may have grown since.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        // The last read usually fails for being short, yet gcount still holds its bytes: 70000
        // bytes arrive as 65536 and then 4464.
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxTextBytes) {
            return Oversized(kind, file, text.size());
        }
    }
    // A file that never opened, or failed midway, ends the loop without eof.
    if (!in.eof()) {
        spdlog::warn("{} {} could not be read", kind, file.string());
        return std::nullopt;
    }
    return text;
}

} // namespace engine
