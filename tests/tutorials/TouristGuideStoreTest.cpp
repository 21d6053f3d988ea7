/*
 * Tests how guide states are read from one stored JSON text, kept in memory and written back.
 * ReadTable is checked directly on good and damaged texts, while the fixture goes through the
 * preference store. The manager's table is static and outlives a test, so the fixture drops it
 * before and after each one.
 */
#include "engine/json/Json.h"
#include "tutorials/TouristGuideManager.h"

#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each case: the stored text, the table it loads as, and whether the load logs a warning.
struct Load {
    const char* stored;
    const char* table;
    bool warned;
};

TEST(TouristGuideStore, StoredTextsLoadAsTablesOfWholeStates) {
    // A bad entry is dropped without losing its neighbours, and a whole number written as 1.0 is
    // accepted. Numbers beyond 32 bits are clamped rather than cut: 4294967297 is 2^32 + 1, and
    // keeping its low 32 bits would turn it into 1, the state that counts as done.
    for (const Load& c : {
             Load{"", "{}", false},
             Load{"not json", "{}", true},
             Load{"[1,2]", "{}", true},
             Load{"{\"2\":0}", "{\"2\":0}", false},
             Load{"{\"4\":1,\"10000\":1}", "{\"4\":1,\"10000\":1}", false},
             Load{"{\"3\":1.0}", "{\"3\":1}", false},
             Load{"{\"3\":1.5}", "{}", true},
             Load{"{\"3\":\"1\"}", "{}", true},
             Load{"{\"3\":true}", "{}", true},
             Load{"{\"3\":null,\"4\":1}", "{\"4\":1}", true},
             Load{"{\"3\":4294967297}", "{\"3\":2147483647}", true},
             Load{"{\"3\":-9999999999}", "{\"3\":-2147483648}", true},
             Load{"{\"3\":18446744073709551615}", "{\"3\":2147483647}", true},
             Load{"{\"3\":1e300}", "{\"3\":2147483647}", true},
         }) {
        engine::testing::LogCapture log;
        EXPECT_EQ(engine::Json::Write(TouristGuideManager::ReadTable(c.stored)), c.table) << c.stored;
        EXPECT_EQ(log.Text().find("warning") != std::string::npos, c.warned) << c.stored << "\n"
                                                                             << log.Text();
    }
}

class TouristStates : public ::testing::Test {
protected:
    // The store member is constructed before this body runs and destroyed after the destructor's
    // body, so both calls happen while the scoped store is in place.
    TouristStates() { TouristGuideManager::ForgetTable(); }
    ~TouristStates() override { TouristGuideManager::ForgetTable(); }
    // Writes past the manager, so it has to come before the first state is read or after
    // ForgetTable to have an effect.
    void Store(const char* text) const { engine::Prefs::SetString("touritstGuideData", text); }

    ScopedPrefsStore store;
};

TEST_F(TouristStates, AbsentGuidesReadMinusOneAndAWriteGoesThroughAtOnce) {
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(4), -1);
    TouristGuideManager::SetTouristGuideState(4, 1);
    EXPECT_EQ(engine::Prefs::GetString("touritstGuideData"), "{\"4\":1}");
    // The expected text has 4 before 10000, whereas sorting the keys as strings would put "10000"
    // first.
    TouristGuideManager::SetTouristGuideState(10000, 1);
    EXPECT_EQ(engine::Prefs::GetString("touritstGuideData"), "{\"4\":1,\"10000\":1}");
    TouristGuideManager::SetTouristGuideState(4, 0);
    EXPECT_EQ(engine::Prefs::GetString("touritstGuideData"), "{\"4\":0,\"10000\":1}");
}

// Guides 2 and 7 have no entry of their own and would read -1 without the 1 stored under 10000.
TEST_F(TouristStates, TheSkipAllStateMakesEveryGuideDone) {
    Store("{\"10000\":1}");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), 1);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(10000), 1);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(7), 1);
}

TEST_F(TouristStates, OnlyOneCountsAsDone) {
    // With 2 under 10000 the override stays off: guide 2 keeps its stored 0 and the absent guide 3
    // reads -1.
    Store("{\"2\":0,\"10000\":2}");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), 0);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), -1);
}

TEST_F(TouristStates, TheTableIsReadOnceARun) {
    Store("{\"3\":1}");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
    Store("{}");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1) << "kept for the run";
    TouristGuideManager::ForgetTable();
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), -1);
}

TEST(TouristGuideAssets, AGuideNumberNamesItsTemplate) {
    const GameAsset asset = TouristGuideManager::AssetOf(3);
    EXPECT_EQ(asset.prefabName, "prefabs/videopoker/touristguide/3");
    EXPECT_EQ(asset.assetName, "touriguide");
}

} // namespace
