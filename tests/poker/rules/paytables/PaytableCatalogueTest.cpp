/*
 * Compares paytables built directly from their named types with those PayoutController has
 * registered, then checks that PaytableCatalogue and the controller list the same keys in the same
 * order. An unknown key must still give a usable paytable, with a deck but no rows.
 */
#include "poker/rules/paytables/PaytableCatalogue.h"
#include "poker/rules/PayoutController.h"
#include "poker/rules/paytables/PaytableVariant.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

// A named variant is a paytable of its own with the registered one's title, deck composition and rows.
template <typename Variant> void ExpectLikeTheRegistered(std::string_view key) {
    SCOPED_TRACE(std::string(key));
    Variant fresh;
    const auto registered = PayoutController::instance().GetPayoutConfig(key);
    // ASSERT leaves only this helper, so the remaining variants are still checked after a failure.
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(fresh.modeName, registered->modeName);
    ASSERT_NE(fresh.deck, nullptr);
    // The deck must be an object of its own, yet of the same type as the registered one.
    EXPECT_NE(fresh.deck, registered->deck);
    EXPECT_EQ(typeid(*fresh.deck), typeid(*registered->deck));
    const auto& rows = fresh.GetRowPokers();
    // Equal lengths have to be certain before the loop indexes both lists with one counter.
    ASSERT_EQ(rows.size(), registered->GetRowPokers().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const PayoutConfigRow& theirs = registered->GetRowPokers()[i];
        EXPECT_EQ(rows[i].PM->ToString(), theirs.PM->ToString()) << i;
        EXPECT_NE(rows[i].PM, theirs.PM) << i;
        EXPECT_EQ(rows[i].payColumn1, theirs.payColumn1) << i;
    }
}

TEST(PaytableCatalogueTest, NamedVariantsAreFreshCopiesOfTheRegisteredOnes) {
    ExpectLikeTheRegistered<BuildJacksOrBetter>("BuildJacksOrBetter");
    ExpectLikeTheRegistered<BuildDeucesWild>("BuildDeucesWild");
    ExpectLikeTheRegistered<BuildJokerPoker>("BuildJokerPoker");
    ExpectLikeTheRegistered<BuildDeucesAndJokerPoker>("BuildDeucesAndJokerPoker");
    ExpectLikeTheRegistered<BuildDeucesWildBonusPoker>("BuildDeucesWildBonusPoker");
}

TEST(PaytableCatalogueTest, EveryRegisteredKeyIsCataloguedOnce) {
    const auto variants = PaytableCatalogue::Variants();
    ASSERT_EQ(variants.size(), PayoutController::instance().GetKeys().size());
    for (size_t i = 0; i < variants.size(); ++i) {
        EXPECT_EQ(variants[i].key, PayoutController::instance().GetKeys()[i]);
        // Comparing addresses requires Find to return the catalogue's own entry, and Variants to
        // give a view of the entries instead of copies.
        EXPECT_EQ(PaytableCatalogue::Find(variants[i].key), &variants[i]);
    }
    // This is a paytable's title, which does not serve as a key.
    EXPECT_EQ(PaytableCatalogue::Find("JACKS OR BETTER"), nullptr);
}

TEST(PaytableCatalogueTest, UnknownKeyGivesAPaytableThatPaysNothing) {
    // The capture has to exist before the paytable, whose construction writes the message.
    engine::testing::LogCapture log;
    const PayoutConfig paytable("BuildNoSuchPoker");
    EXPECT_TRUE(paytable.GetRowPokers().empty());
    ASSERT_NE(paytable.deck, nullptr);
    EXPECT_EQ(paytable.deck->cards.size(), 52U);
    EXPECT_NE(log.Text().find("BuildNoSuchPoker"), std::string::npos) << log.Text();
}

} // namespace
