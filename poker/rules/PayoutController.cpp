#include "poker/rules/PayoutController.h"

#include "poker/rules/GameDefine.h"
#include "poker/rules/paytables/Build2WaysRoyal.h"
#include "poker/rules/paytables/BuildAcesAndEights.h"
#include "poker/rules/paytables/BuildAcesAndFaces.h"
#include "poker/rules/paytables/BuildAllAmerican.h"
#include "poker/rules/paytables/BuildBlackJackBonusPoker.h"
#include "poker/rules/paytables/BuildBonusDeucesWild.h"
#include "poker/rules/paytables/BuildBonusDrawPoker.h"
#include "poker/rules/paytables/BuildBonusPoker.h"
#include "poker/rules/paytables/BuildBonusPokerDeluxe.h"
#include "poker/rules/paytables/BuildDeucesAndJokerPoker.h"
#include "poker/rules/paytables/BuildDeucesWild.h"
#include "poker/rules/paytables/BuildDeucesWildBonusPoker.h"
#include "poker/rules/paytables/BuildDoubleAcesAndFaces.h"
#include "poker/rules/paytables/BuildDoubleBonusDeucesWild.h"
#include "poker/rules/paytables/BuildDoubleBonusDrawPoker.h"
#include "poker/rules/paytables/BuildDoubleBonusPoker.h"
#include "poker/rules/paytables/BuildDoubleDeucesWild.h"
#include "poker/rules/paytables/BuildDoubleDoubleAcesAndFaces.h"
#include "poker/rules/paytables/BuildDoubleDoubleBonusPoker.h"
#include "poker/rules/paytables/BuildDoubleDoubleBonusPokerPlus.h"
#include "poker/rules/paytables/BuildDoubleDoubleDrawPoker.h"
#include "poker/rules/paytables/BuildDoubleJackpotPoker.h"
#include "poker/rules/paytables/BuildDoubleJokerPoker.h"
#include "poker/rules/paytables/BuildJacksOrBetter.h"
#include "poker/rules/paytables/BuildJokerPoker.h"
#include "poker/rules/paytables/BuildJokerPokerAcesOrBetter.h"
#include "poker/rules/paytables/BuildLooseDeuces.h"
#include "poker/rules/paytables/BuildRoyalAcesBonusPoker.h"
#include "poker/rules/paytables/BuildSuperAcesBonusPoker.h"
#include "poker/rules/paytables/BuildSuperBonusDeucesWild.h"
#include "poker/rules/paytables/BuildSuperDoubleBonus.h"
#include "poker/rules/paytables/BuildSuperDoubleDoubleBonusPoker.h"
#include "poker/rules/paytables/BuildTensOrBetter.h"
#include "poker/rules/paytables/BuildTripleBonusPoker.h"
#include "poker/rules/paytables/BuildTripleBonusPokerPlus.h"
#include "poker/rules/paytables/BuildTripleDeucesWild.h"
#include "poker/rules/paytables/BuildTripleDoubleBonusPoker.h"
#include "poker/rules/paytables/BuildTripleDoubleDrawPoker.h"
#include "poker/rules/paytables/BuildUltraBonusPoker.h"
#include "poker/rules/paytables/BuildWhiteHotAces.h"

#include <functional>
#include <utility>

namespace {

using Factory = std::function<std::shared_ptr<PayoutConfig>()>;

const std::vector<std::pair<std::string_view, Factory>>& Variants() {
    static const std::vector<std::pair<std::string_view, Factory>> variants{
        {"BuildJacksOrBetter", [] { return std::make_shared<BuildJacksOrBetter>(); }},
        {"BuildDeucesWild", [] { return std::make_shared<BuildDeucesWild>(); }},
        {"BuildBonusPoker", [] { return std::make_shared<BuildBonusPoker>(); }},
        {"BuildAcesAndFaces", [] { return std::make_shared<BuildAcesAndFaces>(); }},
        {"BuildDoubleBonusPoker", [] { return std::make_shared<BuildDoubleBonusPoker>(); }},
        {"BuildDoubleDoubleBonusPoker", [] { return std::make_shared<BuildDoubleDoubleBonusPoker>(); }},
        {"BuildBonusDeucesWild", [] { return std::make_shared<BuildBonusDeucesWild>(); }},
        {"BuildTensOrBetter", [] { return std::make_shared<BuildTensOrBetter>(); }},
        {"BuildWhiteHotAces", [] { return std::make_shared<BuildWhiteHotAces>(); }},
        {"BuildDoubleJackpotPoker", [] { return std::make_shared<BuildDoubleJackpotPoker>(); }},
        {"BuildDoubleDeucesWild", [] { return std::make_shared<BuildDoubleDeucesWild>(); }},
        {"BuildTripleDeucesWild", [] { return std::make_shared<BuildTripleDeucesWild>(); }},
        {"BuildSuperBonusDeucesWild", [] { return std::make_shared<BuildSuperBonusDeucesWild>(); }},
        {"BuildBonusPokerDeluxe", [] { return std::make_shared<BuildBonusPokerDeluxe>(); }},
        {"BuildDoubleBonusDeucesWild", [] { return std::make_shared<BuildDoubleBonusDeucesWild>(); }},
        {"BuildJokerPoker", [] { return std::make_shared<BuildJokerPoker>(); }},
        {"BuildTripleDoubleBonusPoker", [] { return std::make_shared<BuildTripleDoubleBonusPoker>(); }},
        {"BuildAllAmerican", [] { return std::make_shared<BuildAllAmerican>(); }},
        {"BuildLooseDeuces", [] { return std::make_shared<BuildLooseDeuces>(); }},
        {"BuildBonusDrawPoker", [] { return std::make_shared<BuildBonusDrawPoker>(); }},
        {"BuildDoubleJokerPoker", [] { return std::make_shared<BuildDoubleJokerPoker>(); }},
        {"BuildDoubleBonusDrawPoker", [] { return std::make_shared<BuildDoubleBonusDrawPoker>(); }},
        {"BuildDoubleDoubleDrawPoker", [] { return std::make_shared<BuildDoubleDoubleDrawPoker>(); }},
        {"BuildTripleDoubleDrawPoker", [] { return std::make_shared<BuildTripleDoubleDrawPoker>(); }},
        {"BuildTripleBonusPoker", [] { return std::make_shared<BuildTripleBonusPoker>(); }},
        {"BuildUltraBonusPoker", [] { return std::make_shared<BuildUltraBonusPoker>(); }},
        {"Build2WaysRoyal", [] { return std::make_shared<Build2WaysRoyal>(); }},
        {"BuildDoubleDoubleBonusPokerPlus",
         [] { return std::make_shared<BuildDoubleDoubleBonusPokerPlus>(); }},
        {"BuildSuperDoubleBonus", [] { return std::make_shared<BuildSuperDoubleBonus>(); }},
        {"BuildSuperDoubleDoubleBonusPoker",
         [] { return std::make_shared<BuildSuperDoubleDoubleBonusPoker>(); }},
        {"BuildDoubleAcesAndFaces", [] { return std::make_shared<BuildDoubleAcesAndFaces>(); }},
        {"BuildSuperAcesBonusPoker", [] { return std::make_shared<BuildSuperAcesBonusPoker>(); }},
        {"BuildTripleBonusPokerPlus", [] { return std::make_shared<BuildTripleBonusPokerPlus>(); }},
        {"BuildRoyalAcesBonusPoker", [] { return std::make_shared<BuildRoyalAcesBonusPoker>(); }},
        {"BuildDeucesAndJokerPoker", [] { return std::make_shared<BuildDeucesAndJokerPoker>(); }},
        {"BuildDoubleDoubleAcesAndFaces", [] { return std::make_shared<BuildDoubleDoubleAcesAndFaces>(); }},
        {"BuildAcesAndEights", [] { return std::make_shared<BuildAcesAndEights>(); }},
        {"BuildJokerPokerAcesOrBetter", [] { return std::make_shared<BuildJokerPokerAcesOrBetter>(); }},
        {"BuildBlackJackBonusPoker", [] { return std::make_shared<BuildBlackJackBonusPoker>(); }},
        {"BuildDeucesWildBonusPoker", [] { return std::make_shared<BuildDeucesWildBonusPoker>(); }},
    };
    return variants;
}

} // namespace

PayoutController& PayoutController::instance() {
    static PayoutController registry;
    return registry;
}

void PayoutController::InitThePayTable() {
    paytables.clear();
    keys.clear();
    for (const auto& [key, make] : Variants()) {
        paytables.emplace(key, make());
        keys.emplace_back(key);
    }
}

void PayoutController::EnsureInit() {
    if (!init) {
        InitThePayTable();
        init = true;
    }
}

std::shared_ptr<PayoutConfig> PayoutController::GetPayoutConfig(int roomId) {
    EnsureInit();
    const auto key = GameDefine::GetVPModeName(roomId);
    if (!key || key->empty()) {
        return nullptr;
    }
    return GetPayoutConfig(*key);
}

std::shared_ptr<PayoutConfig> PayoutController::GetPayoutConfig(std::string_view keyMod) {
    // Built here too: the table looks up its double-up paytable by key, whatever was asked before.
    EnsureInit();
    const auto found = paytables.find(keyMod);
    return found == paytables.end() ? nullptr : found->second;
}

const std::vector<std::string>& PayoutController::GetKeys() {
    EnsureInit();
    return keys;
}
