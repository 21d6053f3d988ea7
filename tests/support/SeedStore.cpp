// Writes preferences into the store of a data folder before a script plays there, so a script
// can start as a returning player:
//   orvanta_seed_store DATA_DIR KIND KEY VALUE [KIND KEY VALUE]...
// KIND is int, float or text. Exits 1, saying why, on a bad argument or a store that will not open.
#include "engine/store/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

template <typename T> bool ReadNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool Put(engine::PreferenceStore& store, std::string_view kind, std::string_view key,
         std::string_view value) {
    if (kind == "text") {
        store.SetString(key, value);
        return true;
    }
    if (kind == "int") {
        std::int32_t number = 0;
        if (ReadNumber(value, number)) {
            store.SetInt(key, number);
            return true;
        }
    } else if (kind == "float") {
        float number = 0;
        if (ReadNumber(value, number) && std::isfinite(number)) {
            store.SetFloat(key, number);
            return true;
        }
    }
    std::cerr << "orvanta_seed_store: " << key << ": " << value << " is not " << kind
              << " (the kinds are int, float and text)\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (argc - 2) % 3 != 0) {
        std::cerr << "usage: orvanta_seed_store DATA_DIR KIND KEY VALUE [KIND KEY VALUE]...\n";
        return 1;
    }
    auto opened = engine::PreferenceStore::Open(argv[1]);
    if (!opened.store) {
        std::cerr << "orvanta_seed_store: the store in " << argv[1] << " did not open\n";
        return 1;
    }
    for (int i = 2; i < argc; i += 3) {
        if (!Put(*opened.store, argv[i], argv[i + 1], argv[i + 2])) {
            return 1;
        }
    }
    return opened.store->Save() ? 0 : 1;
}
