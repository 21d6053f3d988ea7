#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// Turns a picture the player picked into the game's photo: a regular file under the size cap,
// PNG or JPEG, whose stated size is under the pixel cap before anything is decoded, written as
// PNG over the destination through a synced temporary file and a rename, so the old photo
// stays whole until the new one is complete.
class PhotoImport final {
public:
    static constexpr std::uintmax_t maxFileBytes = 8 << 20;
    static constexpr std::uint32_t maxSide = 4096;
    static constexpr std::uint64_t maxPixels = 4096ULL * 4096ULL;

    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    // False, with a warning that names the reason, when the picture cannot be used; the
    // destination is then left as it was.
    static bool Import(const std::filesystem::path& source, const std::filesystem::path& destination);

    // The size a PNG or JPEG header states; none for anything else or a damaged header.
    static std::optional<Size> StatedSize(const std::filesystem::path& file);
};
