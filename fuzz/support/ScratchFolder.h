#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of the harness's own for the files an input becomes, in memory where the system
// has a tmpfs, so a million inputs do not wear a disk. It is removed when the harness ends.
class ScratchFolder final {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view relative) const { return path / relative; }
    // Removes everything inside, for the next input.
    void Clear() const;
    // Writes the bytes to a file below the folder, making the folders it names.
    void Write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

} // namespace fuzz
