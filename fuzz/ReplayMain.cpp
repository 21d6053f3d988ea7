// Runs a harness once on every file it is given, or found in a folder it is given, without
// libFuzzer: the build's ordinary tests replay each seed corpus this way under the sanitizers.
// A file ending in ".cases" is a table of inputs that once broke the harness, one a line: a
// name saying what broke, a space and the input's bytes in hex; "#" starts a comment line.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct Input {
    std::string name;
    std::vector<char> bytes;
};

std::optional<std::vector<char>> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// The cases of a table; false, with a message, when a line does not read.
bool ReadCases(const std::filesystem::path& file, std::vector<Input>& inputs) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t space = line.find(' ');
        const auto bytes =
            space == line.npos ? std::nullopt : FromHex(std::string_view(line).substr(space + 1));
        if (!bytes) {
            std::fprintf(stderr, "%s:%d: not a name and hex bytes\n", file.c_str(), number);
            return false;
        }
        inputs.push_back({file.string() + ": " + line.substr(0, space), *bytes});
    }
    return true;
}

bool ReadFile(const std::filesystem::path& file, std::vector<Input>& inputs) {
    if (file.extension() == ".cases") {
        return ReadCases(file, inputs);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Cannot read %s\n", file.c_str());
        return false;
    }
    inputs.push_back({file.string(), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    return true;
}

bool Read(const std::filesystem::path& argument, std::vector<Input>& inputs) {
    if (!std::filesystem::is_directory(argument)) {
        return ReadFile(argument, inputs);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return std::all_of(files.begin(), files.end(), [&](const auto& file) { return ReadFile(file, inputs); });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Input> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!Read(argv[i], inputs)) {
            return 1;
        }
    }
    for (const Input& input : inputs) {
        std::fprintf(stderr, "Replaying %s (%zu bytes)\n", input.name.c_str(), input.bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.bytes.data()), input.bytes.size());
    }
    std::fprintf(stderr, "Replayed %zu inputs\n", inputs.size());
    // A corpus that came out empty would pass without testing anything.
    return inputs.empty() ? 1 : 0;
}
