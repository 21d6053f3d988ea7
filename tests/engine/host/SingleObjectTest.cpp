/*
 * Checks how single-instance managers are found, created and replaced through instance(). A
 * manager placed in the scene is used as it stands; otherwise one is made on a shared persistent
 * host object. Each test builds its own engine, and instance() is called only while one is alive,
 * since managers belong to its scene.
 */
#include "engine/host/SingleObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TestEngine;

namespace {

// Two separate types, so that a test can show the host is shared between managers and not made per
// type.
class ProbeManager final : public engine::SingleObject<ProbeManager> {};
class OtherManager final : public engine::SingleObject<OtherManager> {};

// Null when no host has been made, which one test relies on.
engine::Object* Host(TestEngine& engine) {
    return engine.scene().FindObject(engine::SingleObject<ProbeManager>::HostName, true);
}

TEST(SingleObject, ManagersMadeOnDemandShareOnePersistentHost) {
    TestEngine engine;
    ProbeManager& probe = ProbeManager::instance();
    OtherManager& other = OtherManager::instance();
    engine::Object* host = Host(engine);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsPersistent());
    EXPECT_EQ(&probe.Owner(), host);
    EXPECT_EQ(&other.Owner(), host);
    EXPECT_EQ(&ProbeManager::instance(), &probe) << "the second access returns the first instance";
    EXPECT_EQ(engine.scene().FindComponents<ProbeManager>().size(), 1U);
}

TEST(SingleObject, AManagerPlacedInTheSceneIsUsedWhereItStands) {
    TestEngine engine;
    auto* placed = engine.scene().CreateObject("Startup")->AddComponent<ProbeManager>();
    EXPECT_EQ(&ProbeManager::instance(), placed);
    EXPECT_EQ(Host(engine), nullptr) << "no host is made for it";
}

TEST(SingleObject, ADestroyedManagerIsFoundOrMadeAgain) {
    const struct {
        const char* name;
        bool destroyHost;
    } cases[] = {{"the component", false}, {"the whole host", true}};
    for (const auto& c : cases) {
        TestEngine engine;
        ProbeManager* first = &ProbeManager::instance();
        if (c.destroyHost) {
            // A replacement put on the dying host would go with it at the end of the frame, so the
            // checks after Frame also prove it lives elsewhere.
            engine.scene().Destroy(&first->Owner());
        } else {
            engine.scene().Destroy(first);
        }
        // Destruction waits for the end of the frame, but the old instance already counts as gone.
        ProbeManager& pending = ProbeManager::instance();
        EXPECT_FALSE(pending.IsDestroyPending()) << c.name;
        engine.Frame();
        ProbeManager& later = ProbeManager::instance();
        EXPECT_EQ(&later, &pending) << c.name;
        EXPECT_EQ(engine.scene().FindComponents<ProbeManager>().size(), 1U) << c.name;
        EXPECT_TRUE(later.Owner().IsPersistent()) << c.name;
    }
}

TEST(SingleObject, ANewEngineGetsItsOwnManager) {
    std::uint64_t firstHandle = 0;
    {
        TestEngine engine;
        const auto handle = ProbeManager::instance().Handle();
        // Packs the generation above the index so that one number identifies the manager:
        // generation 1 with index 5 gives 4294967301. Addresses would not do, as a new object may
        // reuse the memory of the old one.
        firstHandle = (std::uint64_t{handle.generation} << 32) | handle.index;
    }
    TestEngine engine;
    ProbeManager& fresh = ProbeManager::instance();
    const auto handle = fresh.Handle();
    EXPECT_NE((std::uint64_t{handle.generation} << 32) | handle.index, firstHandle);
    EXPECT_EQ(&fresh.Owner(), Host(engine));
}

} // namespace
