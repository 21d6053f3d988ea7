// The cost of the end-of-frame commit of the preference store, with 1 and with 100 changed keys.
// The store lives in the temporary folder (TMPDIR), so the figures are those of its disk.
#include "engine/store/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

class TempStoreFolder final {
public:
    TempStoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    TempStoreFolder(const TempStoreFolder&) = delete;
    TempStoreFolder& operator=(const TempStoreFolder&) = delete;
    ~TempStoreFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }

    std::filesystem::path path;
};

void BM_CommitFrame(benchmark::State& state) {
    const auto changedKeys = static_cast<int>(state.range(0));
    const TempStoreFolder folder;
    auto opened = engine::PreferenceStore::Open(folder.path);
    if (!opened.store) {
        state.SkipWithError("cannot open a store");
        return;
    }
    engine::PreferenceStore& store = *opened.store;
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(changedKeys));
    for (int index = 0; index < changedKeys; ++index) {
        keys.push_back("key" + std::to_string(index));
    }
    // A store of realistic size: the changed keys among a few dozen others.
    for (int index = 0; index < 60; ++index) {
        store.SetString("other" + std::to_string(index), "{\"AddCoin\":2,\"AddXp\":2,\"Box\":2}");
    }
    store.CommitFrame();

    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        benchmark::DoNotOptimize(store.CommitFrame());
    }
    state.SetItemsProcessed(state.iterations() * changedKeys);
}

BENCHMARK(BM_CommitFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
