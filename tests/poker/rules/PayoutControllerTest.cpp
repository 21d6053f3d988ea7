#include "poker/rules/PayoutController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

namespace {

// The double-up asks for its paytable by key; that must work before any room was opened by level. The
// registry is one per process, so the lookups run in a fresh one.
TEST(PayoutControllerTest, LookupByKeyBeforeAnyLevelLookupFindsThePaytable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PayoutController& registry = PayoutController::instance();
            const auto paytable = registry.GetPayoutConfig("BuildJacksOrBetter");
            const bool found = paytable != nullptr && paytable->modeName == "JACKS OR BETTER" &&
                               registry.GetPayoutConfig(0) == paytable;
            std::exit(found ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// A second registry built paytables of its own, so the paytable a room played and the one filled or
// looked up elsewhere could be different objects.
TEST(PayoutControllerTest, RegistryIsOneInstance) {
    static_assert(!std::is_default_constructible_v<PayoutController>);
    static_assert(!std::is_copy_constructible_v<PayoutController>);
    static_assert(!std::is_move_constructible_v<PayoutController>);
    EXPECT_EQ(&PayoutController::instance(), &PayoutController::instance());
}

TEST(PayoutControllerTest, LevelsShareTheirTwinsInstances) {
    PayoutController& registry = PayoutController::instance();
    EXPECT_EQ(registry.GetPayoutConfig(0)->modeName, "JACKS OR BETTER");
    EXPECT_EQ(registry.GetPayoutConfig(38), registry.GetPayoutConfig(1));
    EXPECT_EQ(registry.GetPayoutConfig(39), registry.GetPayoutConfig(36));
    EXPECT_EQ(registry.GetPayoutConfig(38)->modeName, "DEUCES WILD");
    EXPECT_EQ(registry.GetPayoutConfig(39)->modeName, "ACES AND EIGHTS");
    EXPECT_EQ(registry.GetPayoutConfig("BuildJacksOrBetter"), registry.GetPayoutConfig(0));
    EXPECT_EQ(registry.GetPayoutConfig(-1), nullptr);
    EXPECT_EQ(registry.GetPayoutConfig(40), nullptr);
}

TEST(PayoutControllerTest, KeysAreClassNamesOnly) {
    PayoutController& registry = PayoutController::instance();
    EXPECT_NE(registry.GetPayoutConfig("BuildDeucesWildBonusPoker"), nullptr);
    EXPECT_NE(registry.GetPayoutConfig("BuildBlackJackBonusPoker"), nullptr);
    EXPECT_EQ(registry.GetPayoutConfig("JACKS OR BETTER"), nullptr);
    EXPECT_EQ(registry.GetPayoutConfig("buildjacksorbetter"), nullptr);
    EXPECT_EQ(registry.GetKeys().size(), 40U);
    EXPECT_EQ(registry.GetKeys().front(), "BuildJacksOrBetter");
}

TEST(PayoutControllerTest, EveryLevelHasAPaytableWithATitle) {
    PayoutController& registry = PayoutController::instance();
    for (int level = 1; level <= 40; ++level) {
        const auto paytable = registry.GetPayoutConfig(level - 1);
        ASSERT_NE(paytable, nullptr) << level;
        EXPECT_FALSE(paytable->modeName.empty()) << level;
        EXPECT_NE(paytable->deck, nullptr) << level;
    }
}

} // namespace
