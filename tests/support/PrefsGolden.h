#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// The golden list of preference keys, tests/app/data/prefs-keys.golden: one `key<TAB>kind<TAB>default`
// line a key, lines starting with '#' ignored. A suffix kind ("int-suffix", "flag-suffix") names a
// family whose stored keys are a prefix followed by the key.
class PrefsGolden final {
public:
    struct Entry {
        std::string key;
        std::string kind;
        std::string defaultValue;

        bool IsSuffix() const { return kind.ends_with("-suffix"); }
        bool operator==(const Entry&) const = default;
    };

    static std::filesystem::path File() {
        return std::filesystem::path(ORVANTA_SOURCE_DIR) / "tests/app/data/prefs-keys.golden";
    }

    // How to bring the file in line when a change of key or default is intended.
    static std::string UpdateHint() {
        return "\nIf the change is intended, rewrite the golden file with\n"
               "  ORVANTA_UPDATE_GOLDEN=1 build/tests/app_tests --gtest_filter=PrefsKeysTest.*\n"
               "and commit it. A renamed key or changed kind loses what saved games hold under the old one.";
    }

    static std::vector<Entry> Read() {
        std::vector<Entry> entries;
        std::ifstream file(File());
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line.starts_with('#')) {
                continue;
            }
            const auto first = line.find('\t');
            const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
            if (second == std::string::npos) {
                entries.push_back({line, "malformed", ""});
                continue;
            }
            entries.push_back(
                {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
        }
        return entries;
    }

    // The entry that a stored key belongs to: its own, or the suffix family it ends with.
    static std::optional<Entry> Find(const std::vector<Entry>& entries, std::string_view storedKey) {
        for (const Entry& entry : entries) {
            if (!entry.IsSuffix() && entry.key == storedKey) {
                return entry;
            }
        }
        for (const Entry& entry : entries) {
            if (entry.IsSuffix() && storedKey.size() > entry.key.size() && storedKey.ends_with(entry.key)) {
                return entry;
            }
        }
        return std::nullopt;
    }
};

} // namespace engine::testing
