#include "engine/store/PreferenceStore.h"
#include "StoreChild.h"
#include "support/TestEngine.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace engine;
using engine::testing::TempFolder;

namespace {

std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    EXPECT_EQ(opened.status, PreferenceStoreStatus::Opened);
    return std::move(opened.store);
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

constexpr std::int32_t intDefault = 11;
constexpr float floatDefault = 2.5f;
constexpr const char* textDefault = "default";

struct Reads {
    bool present;
    std::int32_t asInt;
    float asFloat;
    std::string asText;
};

Reads ReadKey(const PreferenceStore& store) {
    return {store.HasKey("key"), store.GetInt("key", intDefault), store.GetFloat("key", floatDefault),
            store.GetString("key", textDefault)};
}

TEST(PreferenceStore, ValuesKeepTheirKindAndOtherKindsReadAsTheDefault) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::function<void(PreferenceStore&)> write;
        Reads expected;
    } cases[] = {
        {"nothing stored", [](PreferenceStore&) {}, {false, intDefault, floatDefault, textDefault}},
        {"int", [](PreferenceStore& s) { s.SetInt("key", -7); }, {true, -7, floatDefault, textDefault}},
        {"smallest int",
         [](PreferenceStore& s) { s.SetInt("key", std::numeric_limits<std::int32_t>::min()); },
         {true, std::numeric_limits<std::int32_t>::min(), floatDefault, textDefault}},
        {"largest int",
         [](PreferenceStore& s) { s.SetInt("key", std::numeric_limits<std::int32_t>::max()); },
         {true, std::numeric_limits<std::int32_t>::max(), floatDefault, textDefault}},
        {"float", [](PreferenceStore& s) { s.SetFloat("key", 0.1f); }, {true, intDefault, 0.1f, textDefault}},
        {"infinite float",
         [](PreferenceStore& s) { s.SetFloat("key", -infinity); },
         {true, intDefault, -infinity, textDefault}},
        {"text",
         [](PreferenceStore& s) { s.SetString("key", "5000"); },
         {true, intDefault, floatDefault, "5000"}},
        {"empty text is a value",
         [](PreferenceStore& s) { s.SetString("key", ""); },
         {true, intDefault, floatDefault, ""}},
        {"text with a zero byte and UTF-8",
         [](PreferenceStore& s) { s.SetString("key", std::string("a\0b \xE2\x82\xAC", 7)); },
         {true, intDefault, floatDefault, std::string("a\0b \xE2\x82\xAC", 7)}},
        {"a later kind replaces the earlier",
         [](PreferenceStore& s) {
             s.SetInt("key", 3);
             s.SetString("key", "three");
         },
         {true, intDefault, floatDefault, "three"}},
        {"not-a-number is refused",
         [](PreferenceStore& s) { s.SetFloat("key", std::nanf("")); },
         {false, intDefault, floatDefault, textDefault}},
        {"not-a-number keeps the earlier value",
         [](PreferenceStore& s) {
             s.SetFloat("key", 0.5f);
             s.SetFloat("key", std::nanf(""));
         },
         {true, intDefault, 0.5f, textDefault}},
        {"deleted key",
         [](PreferenceStore& s) {
             s.SetInt("key", 1);
             s.DeleteKey("key");
         },
         {false, intDefault, floatDefault, textDefault}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = OpenStore(folder.path);
            c.write(*store);
            const Reads inMemory = ReadKey(*store);
            EXPECT_EQ(inMemory.present, c.expected.present);
            EXPECT_EQ(inMemory.asInt, c.expected.asInt);
            EXPECT_EQ(inMemory.asFloat, c.expected.asFloat);
            EXPECT_EQ(inMemory.asText, c.expected.asText);
            EXPECT_TRUE(store->Save());
        }
        const Reads reopened = ReadKey(*OpenStore(folder.path));
        EXPECT_EQ(reopened.present, c.expected.present);
        EXPECT_EQ(reopened.asInt, c.expected.asInt);
        EXPECT_EQ(reopened.asFloat, c.expected.asFloat);
        EXPECT_EQ(reopened.asText, c.expected.asText);
    }
}

TEST(PreferenceStore, ReadingAMissingKeyWritesNothing) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        EXPECT_EQ(store->GetInt("PlayerDiamonCount", 20), 20);
        EXPECT_EQ(store->GetString("SavePlayerDollarCount", "5000"), "5000");
        EXPECT_FALSE(store->HasKey("PlayerDiamonCount"));
        EXPECT_FALSE(store->HasPendingChanges());
    }
    auto store = OpenStore(folder.path);
    EXPECT_FALSE(store->HasKey("PlayerDiamonCount"));
    EXPECT_FALSE(store->HasKey("SavePlayerDollarCount"));
}

TEST(PreferenceStore, KeysAreCaseSensitiveAndSqlInAKeyIsJustText) {
    TempFolder folder;
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        auto store = OpenStore(folder.path);
        store->SetInt("LineKey", 1);
        store->SetInt("linekey", 2);
        store->SetString(hostileKey, "kept");
    }
    auto store = OpenStore(folder.path);
    EXPECT_EQ(store->GetInt("LineKey"), 1);
    EXPECT_EQ(store->GetInt("linekey"), 2);
    EXPECT_EQ(store->GetString(hostileKey), "kept");
}

TEST(PreferenceStore, OnlyChangesMakeACommitPending) {
    TempFolder folder;
    auto store = OpenStore(folder.path);
    store->SetInt("speed", 4);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(store->CommitFrame());
    EXPECT_FALSE(store->HasPendingChanges());

    store->SetInt("speed", 4);
    store->DeleteKey("absent");
    EXPECT_FALSE(store->HasPendingChanges()) << "rewriting a value or deleting nothing changed something";
    store->SetFloat("speed", 4.0f);
    EXPECT_TRUE(store->HasPendingChanges()) << "a change of kind is a change";
}

TEST(PreferenceStore, DeleteAllClearsTheFileAndLaterWritesOfTheFrameSurvive) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        store->SetInt("old", 1);
        store->SetString("older", "x");
        store->CommitFrame();
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("old"));
        store->SetInt("new", 2);
        store->CommitFrame();
    }
    auto store = OpenStore(folder.path);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_FALSE(store->HasKey("older"));
    EXPECT_EQ(store->GetInt("new"), 2);
}

TEST(PreferenceStore, ClosingCommitsWhatTheLastFrameLeftPending) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        store->SetInt("LastHandCountKey", 3);
        store->SetInt("gone", 1);
        store->CommitFrame();
        store->DeleteKey("gone");
        store->SetInt("LastHandCountKey", 4);
    }
    auto store = OpenStore(folder.path);
    EXPECT_EQ(store->GetInt("LastHandCountKey"), 4);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST(PreferenceStore, SecondOpenerOfTheFolderIsToldItIsLocked) {
    TempFolder folder;
    auto store = OpenStore(folder.path);
    store->SetInt("kept", 7);
    store->CommitFrame();

    EXPECT_EQ(engine::testing::ProbeStoreFromAnotherProcess(folder.path), PreferenceStoreStatus::Locked);
    const auto sameProcess = PreferenceStore::Open(folder.path);
    EXPECT_EQ(sameProcess.status, PreferenceStoreStatus::Locked);
    EXPECT_EQ(sameProcess.store, nullptr);
    EXPECT_TRUE(AsideFiles(folder.path).empty()) << "a locked store was taken for a corrupt one";

    store.reset();
    EXPECT_EQ(engine::testing::ProbeStoreFromAnotherProcess(folder.path), PreferenceStoreStatus::Opened);
    EXPECT_EQ(OpenStore(folder.path)->GetInt("kept"), 7);
}

void FillStore(const std::filesystem::path& folder) {
    auto store = OpenStore(folder);
    for (int index = 0; index < 300; ++index) {
        store->SetString("key" + std::to_string(index), std::string(100, 'v'));
    }
}

void Overwrite(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(PreferenceStore, UnusableFileIsMovedAsideAndAFreshStoreBegins) {
    const std::string garbage(4096, '\x5a');
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& folder, const std::filesystem::path& file)> damage;
    } cases[] = {
        {"garbage bytes",
         [&](const auto&, const auto& file) { std::ofstream(file, std::ios::binary) << garbage; }},
        {"damaged pages",
         [&](const auto& folder, const auto& file) {
             FillStore(folder);
             Overwrite(file, 4096, garbage);
         }},
        {"damaged header",
         [&](const auto& folder, const auto& file) {
             FillStore(folder);
             Overwrite(file, 0, "not a database");
         }},
        {"truncated file",
         [](const auto& folder, const auto& file) {
             FillStore(folder);
             std::filesystem::resize_file(file, 4096 + 100);
         }},
        {"a folder in its place",
         [](const auto&, const auto& file) { std::filesystem::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path file = folder.path / PreferenceStore::FileName;
        c.damage(folder.path, file);
        const bool wasFile = std::filesystem::is_regular_file(file);
        const std::string damaged = wasFile ? ReadBytes(file) : std::string();

        auto opened = PreferenceStore::Open(folder.path);
        ASSERT_EQ(opened.status, PreferenceStoreStatus::Recovered);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_FALSE(opened.store->HasKey("key0"));
        const auto aside = AsideFiles(folder.path);
        ASSERT_EQ(aside.size(), 1u);
        if (wasFile) {
            EXPECT_EQ(ReadBytes(aside.front()), damaged) << "the damaged file was not kept as it was";
        }

        opened.store->SetInt("fresh", 1);
        opened.store.reset();
        EXPECT_EQ(OpenStore(folder.path)->GetInt("fresh"), 1);
    }
}

TEST(PreferenceStore, ReadOnlyStoreIsNeitherOpenedNorMovedAside) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes read-only files";
    }
    TempFolder folder;
    OpenStore(folder.path)->SetInt("kept", 1);
    const std::filesystem::path file = folder.path / PreferenceStore::FileName;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(PreferenceStore::Open(folder.path).status, PreferenceStoreStatus::Failed);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(AsideFiles(folder.path).empty());
}

TEST(PreferenceStore, FolderThatCannotHoldAStoreFails) {
    TempFolder folder;
    const auto opened = PreferenceStore::Open(folder.path / "missing");
    EXPECT_EQ(opened.status, PreferenceStoreStatus::Failed);
    EXPECT_EQ(opened.store, nullptr);
}

} // namespace
