/*
 * Walks resource folders and stores each recognised file under a key made of its kind and
 * normalised path. Adding and resolving must form keys alike, so both go through Normalise and
 * Key. A clash keeps the first entry but marks it ambiguous, and Resolve and List then pass over
 * it.
 */
#include "engine/resources/ResourceIndex.h"

#include <algorithm>
#include <cctype>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values that a
// plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

// Backslashes are turned before leading slashes are stripped, so "\UI\Card" and "/ui/card" both
// become "ui/card".
std::string ResourceIndex::Normalise(std::string_view path) {
    std::string out = Lower(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    while (!out.empty() && out.front() == '/') {
        out.erase(out.begin());
    }
    return out;
}

std::optional<ResourceKind> ResourceIndex::KindOf(const std::filesystem::path& file) {
    const std::string ext = Lower(file.extension().string());
    if (ext == ".prefab") {
        return ResourceKind::Template;
    }
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        return ResourceKind::Sprite;
    }
    if (ext == ".wav" || ext == ".ogg" || ext == ".mp3" || ext == ".flac") {
        return ResourceKind::Sound;
    }
    if (ext == ".json" || ext == ".txt" || ext == ".bytes") {
        return ResourceKind::Text;
    }
    if (ext == ".ttf") {
        return ResourceKind::Font;
    }
    return std::nullopt;
}

// The kind in front lets a picture and a sound share one path: Sprite has the value 1, so its key
// for "ui/card" is "1:ui/card".
std::string ResourceIndex::Key(std::string_view normalised, ResourceKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(normalised);
}

void ResourceIndex::AddRoot(const std::filesystem::path& root) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        spdlog::warn("Resource folder {} does not exist", root.string());
        return;
    }
    roots.push_back(root);
    // These overloads report errors instead of throwing. A failed step ends the walk and keeps
    // what was indexed so far; increment sets the error afresh, so a failed file check costs only
    // that file.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) {
            continue;
        }
        const auto kind = KindOf(it->path());
        if (!kind) {
            continue;
        }
        std::filesystem::path relative = std::filesystem::relative(it->path(), root, error);
        // Only the last extension goes: "a.b.png" is indexed as "a.b".
        relative.replace_extension();
        const std::string written = relative.generic_string();
        const std::string key = Key(Normalise(written), *kind);
        auto [slot, inserted] = entries.try_emplace(key, Entry{it->path(), written});
        // Comparing the files lets the same root be added twice without its files clashing with
        // themselves.
        if (!inserted && slot->second.file != it->path()) {
            // A third claimant finds the flag already set, so the path is logged once.
            if (!slot->second.ambiguous) {
                spdlog::error("Resource path {} is ambiguous ({} and {}); neither is used", written,
                              slot->second.file.string(), it->path().string());
            }
            slot->second.ambiguous = true;
        }
    }
}

std::optional<std::filesystem::path> ResourceIndex::Resolve(std::string_view path, ResourceKind kind) const {
    const auto it = entries.find(Key(Normalise(path), kind));
    if (it == entries.end() || it->second.ambiguous) {
        return std::nullopt;
    }
    return it->second.file;
}

std::vector<std::string> ResourceIndex::List(ResourceKind kind) const {
    const std::string prefix = std::to_string(static_cast<int>(kind)) + ":";
    std::vector<std::string> out;
    for (const auto& [key, entry] : entries) {
        if (key.starts_with(prefix) && !entry.ambiguous) {
            out.push_back(entry.path);
        }
    }
    // The map has no useful order, so sorting keeps the result stable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
