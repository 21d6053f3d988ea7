#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The kinds of resource, told apart by file extension.
enum class ResourceKind { Template, Sprite, Sound, Text, Font };

// Maps extension-less resource paths ("Prefabs/LoadingUI", "Sprite/Cards/1_b") to files below
// one or more roots, ignoring letter case. Two files that claim one path and kind are
// ambiguous; both are refused with a log line. A later root adds to the earlier ones and
// refuses what they already hold in the same way.
class ResourceIndex final {
public:
    void AddRoot(const std::filesystem::path& root);
    std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceKind kind) const;
    std::vector<std::string> List(ResourceKind kind) const;
    const std::vector<std::filesystem::path>& Roots() const { return roots; }

    static std::string Normalise(std::string_view path);
    static std::optional<ResourceKind> KindOf(const std::filesystem::path& file);

private:
    struct Entry {
        std::filesystem::path file;
        std::string path; // as written on disk, without extension
        bool ambiguous = false;
    };
    static std::string Key(std::string_view normalised, ResourceKind kind);

    std::vector<std::filesystem::path> roots;
    std::unordered_map<std::string, Entry> entries;
};

} // namespace engine
