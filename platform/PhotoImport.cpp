/*
 * Checks a picked picture in steps of rising cost and saves it as PNG. Import looks at the file
 * type, the byte count and the size stated in the header, and only then lets SDL_image decode the
 * file. StatedSize picks the PNG or JPEG reader by the leading bytes, and SaveAtomically puts the
 * result in place.
 */
#include "platform/PhotoImport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads the most significant byte first, so 0x01 0x00 gives 256. A count above 4 would push the
// leading bytes out of the result.
std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

std::optional<PhotoImport::Size> PngSize(const std::vector<unsigned char>& head) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    if (head.size() < 24 || !std::equal(signature.begin(), signature.end(), head.begin()) ||
        std::memcmp(&head[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PhotoImport::Size{BigEndian(&head[16], 4), BigEndian(&head[20], 4)};
}

// Walks the markers up to the first start-of-frame, which states the picture's size.
std::optional<PhotoImport::Size> JpegSize(std::ifstream& in) {
    // Skips the two-byte start-of-image marker, which has no length field.
    in.seekg(2);
    unsigned char marker[4];
    while (in.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xFF) {
            return std::nullopt;
        }
        const unsigned int type = marker[1];
        const std::uint32_t length = BigEndian(&marker[2], 2);
        // The length counts its own two bytes, so a smaller value is damaged and would move the
        // reading position backwards below.
        if (length < 2) {
            return std::nullopt;
        }
        // C4, C8 and CC lie in the same range but do not start a frame, so their segments are
        // skipped like the others.
        const bool startOfFrame =
            type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), 5)) {
                return std::nullopt;
            }
            // After one byte of sample precision the frame states height before width, hence the
            // swapped offsets.
            return PhotoImport::Size{BigEndian(&frame[3], 2), BigEndian(&frame[1], 2)};
        }
        // The two length bytes are already read: a length of 16 leaves 14 to skip.
        in.seekg(static_cast<std::streamoff>(length) - 2, std::ios::cur);
    }
    return std::nullopt;
}

bool SaveAtomically(SDL_Surface* picture, const std::filesystem::path& destination) {
    std::filesystem::path temporary = destination;
    // Next to the destination, so the rename stays within one file system.
    temporary += ".tmp";
    if (IMG_SavePNG(picture, temporary.c_str()) != 0) {
        spdlog::warn("Photo: cannot write {}: {}", temporary.string(), IMG_GetError());
        ::unlink(temporary.c_str());
        return false;
    }
    // The data is synced before the rename, so that the new name does not come to stand for
    // content not yet on disk.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced || ::rename(temporary.c_str(), destination.c_str()) != 0) {
        spdlog::warn("Photo: cannot replace {}: {}", destination.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::optional<PhotoImport::Size> PhotoImport::StatedSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        // A file shorter than 24 bytes leaves the stream in a failed state, in which the seek in
        // JpegSize would not work.
        in.clear();
        return JpegSize(in);
    }
    return PngSize(head);
}

bool PhotoImport::Import(const std::filesystem::path& source, const std::filesystem::path& destination) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) {
        spdlog::warn("Photo: the picked path is not a regular file");
        return false;
    }
    if (std::filesystem::file_size(source, error) > maxFileBytes || error) {
        spdlog::warn("Photo: the picked file is larger than {} bytes", maxFileBytes);
        return false;
    }
    const auto size = StatedSize(source);
    if (!size || size->width == 0 || size->height == 0 || size->width > maxSide || size->height > maxSide ||
        std::uint64_t{size->width} * size->height > maxPixels) {
        spdlog::warn("Photo: the picked file is not a PNG or JPEG picture of at most {} pixels a side",
                     maxSide);
        return false;
    }
    SDL_Surface* picture = IMG_Load(source.c_str());
    if (picture == nullptr) {
        spdlog::warn("Photo: the picked file does not decode: {}", IMG_GetError());
        return false;
    }
    // The header only states a size, so the decoded picture is measured again before it is
    // written.
    const bool fits = picture->w > 0 && picture->h > 0 && static_cast<std::uint32_t>(picture->w) <= maxSide &&
                      static_cast<std::uint32_t>(picture->h) <= maxSide;
    const bool saved = fits && SaveAtomically(picture, destination);
    SDL_FreeSurface(picture);
    return saved;
}
