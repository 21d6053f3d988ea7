/*
 * Gives a harness a uniquely named folder, made on construction and deleted with its contents on
 * destruction. Failing to make the folder or to write an input aborts the run, while errors in
 * clearing and removal are ignored.
 */
#include "fuzz/support/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace {

std::filesystem::path Base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (Base() / "orvanta-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so afterwards the pattern holds the real
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("orvanta fuzz: no scratch folder");
        std::abort();
    }
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

void ScratchFolder::Clear() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
}

void ScratchFolder::Write(std::string_view relative, std::string_view bytes) const {
    const auto file = path / relative;
    std::error_code error;
    // The error is not read here: without its folder the file cannot open, and the stream check
    // below aborts.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "orvanta fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}

} // namespace fuzz
