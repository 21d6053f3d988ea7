/*
 * Maps a matcher's class name to a function that builds one, so a test can write the name as plain
 * text in a table and get a working object from it. A caller looks the name up and then calls the
 * function it finds; nothing is built by the lookup itself. Results come back as shared pointers
 * to the const base class, which lets one table hold differently typed matchers. The header
 * includes the definition of each class it lists, because make_shared needs the complete type.
 */
#pragma once

#include "poker/rules/matchers/PM35sThruKingsPlusAce.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM42s3s4s.h"
#include "poker/rules/matchers/PM42s3s4sWithAce234.h"
#include "poker/rules/matchers/PM42s3s4sWithBlackJack.h"
#include "poker/rules/matchers/PM42sThru10s.h"
#include "poker/rules/matchers/PM45sThru10s.h"
#include "poker/rules/matchers/PM45sThruKings.h"
#include "poker/rules/matchers/PM45sThruKingsPlusAce.h"
#include "poker/rules/matchers/PM4Aces.h"
#include "poker/rules/matchers/PM4AcesOr8s.h"
#include "poker/rules/matchers/PM4AcesOrJacks.h"
#include "poker/rules/matchers/PM4AcesWithAny234.h"
#include "poker/rules/matchers/PM4AcesWithAnyJQK.h"
#include "poker/rules/matchers/PM4AcesWithBlackJack.h"
#include "poker/rules/matchers/PM4AcesWithJQK.h"
#include "poker/rules/matchers/PM4AcesWithKQJ.h"
#include "poker/rules/matchers/PM4Deuces.h"
#include "poker/rules/matchers/PM4DeucesPlusAce.h"
#include "poker/rules/matchers/PM4DeucesWithAce.h"
#include "poker/rules/matchers/PM4DeucesWithJoker.h"
#include "poker/rules/matchers/PM4JQKWithJQKA.h"
#include "poker/rules/matchers/PM4JsQsKs.h"
#include "poker/rules/matchers/PM4KQJ.h"
#include "poker/rules/matchers/PM4KQJWithAceKQJ.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM4OfAKindWithBlackJack.h"
#include "poker/rules/matchers/PM4Sevens.h"
#include "poker/rules/matchers/PM53s4s5s.h"
#include "poker/rules/matchers/PM56sThruKings.h"
#include "poker/rules/matchers/PM5Aces.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PM5OfAKindWith1Deuce.h"
#include "poker/rules/matchers/PMFive345.h"
#include "poker/rules/matchers/PMFive6K.h"
#include "poker/rules/matchers/PMFiveAces.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFour2sThru10s.h"
#include "poker/rules/matchers/PMFourDeuces.h"
#include "poker/rules/matchers/PMFourDeucesWithAce.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMHiRoyalFlush.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMKingsOrBetter.h"
#include "poker/rules/matchers/PMLoRoyalFlush.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMNone.h"
#include "poker/rules/matchers/PMPairOfAces.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMRoyalFlushWithDeuce.h"
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"
#include "poker/rules/matchers/PMSequentialRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTensOrBetter.h"
#include "poker/rules/matchers/PMTwoPair.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"
#include "poker/rules/matchers/PMWildRoyalWith2s.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Every hand matcher class by its class name, for tests that name matchers in tables.
inline const std::map<std::string, std::function<std::shared_ptr<const PokerUnion>()>>& MatcherCatalog() {
    // Built on the first call and kept until the program ends; as a static of an inline function
    // it is one object for the whole program, and the language makes its first construction
    // thread-safe. Each lambda has its own type and returns a pointer to its own class, and
    // std::function brings them to one signature by converting to the base pointer. A new matcher
    // needs its include and a line here whose key equals the class name. A key entered twice would
    // not fail to compile: the map keeps one entry and drops the other without a word.
    static const std::map<std::string, std::function<std::shared_ptr<const PokerUnion>()>> catalog{
        {"PMRoyalFlush", [] { return std::make_shared<const PMRoyalFlush>(); }},
        {"PMHiRoyalFlush", [] { return std::make_shared<const PMHiRoyalFlush>(); }},
        {"PMNaturalRoyalFlush", [] { return std::make_shared<const PMNaturalRoyalFlush>(); }},
        {"PMWildRoyalFlush", [] { return std::make_shared<const PMWildRoyalFlush>(); }},
        {"PMRoyalFlushWithJoker", [] { return std::make_shared<const PMRoyalFlushWithJoker>(); }},
        {"PMSequentialRoyalFlush", [] { return std::make_shared<const PMSequentialRoyalFlush>(); }},
        {"PMLoRoyalFlush", [] { return std::make_shared<const PMLoRoyalFlush>(); }},
        {"PMStraightFlush", [] { return std::make_shared<const PMStraightFlush>(); }},
        {"PMFlush", [] { return std::make_shared<const PMFlush>(); }},
        {"PMStraight", [] { return std::make_shared<const PMStraight>(); }},
        {"PM5OfAKind", [] { return std::make_shared<const PM5OfAKind>(); }},
        {"PM5OfAKindWith1Deuce", [] { return std::make_shared<const PM5OfAKindWith1Deuce>(); }},
        {"PM4OfAKind", [] { return std::make_shared<const PM4OfAKind>(); }},
        {"PMFullHouse", [] { return std::make_shared<const PMFullHouse>(); }},
        {"PM3OfAKind", [] { return std::make_shared<const PM3OfAKind>(); }},
        {"PMTwoPair", [] { return std::make_shared<const PMTwoPair>(); }},
        {"PMJacksOrBetter", [] { return std::make_shared<const PMJacksOrBetter>(); }},
        {"PMKingsOrBetter", [] { return std::make_shared<const PMKingsOrBetter>(); }},
        {"PMTensOrBetter", [] { return std::make_shared<const PMTensOrBetter>(); }},
        {"PMPairOfAces", [] { return std::make_shared<const PMPairOfAces>(); }},
        {"PM4Deuces", [] { return std::make_shared<const PM4Deuces>(); }},
        {"PMFourDeuces", [] { return std::make_shared<const PMFourDeuces>(); }},
        {"PM4DeucesWithAce", [] { return std::make_shared<const PM4DeucesWithAce>(); }},
        {"PM4DeucesPlusAce", [] { return std::make_shared<const PM4DeucesPlusAce>(); }},
        {"PM4DeucesWithJoker", [] { return std::make_shared<const PM4DeucesWithJoker>(); }},
        {"PM42sThru10s", [] { return std::make_shared<const PM42sThru10s>(); }},
        {"PMFour2sThru10s", [] { return std::make_shared<const PMFour2sThru10s>(); }},
        {"PM45sThru10s", [] { return std::make_shared<const PM45sThru10s>(); }},
        {"PM4AcesOr8s", [] { return std::make_shared<const PM4AcesOr8s>(); }},
        {"PM4AcesOrJacks", [] { return std::make_shared<const PM4AcesOrJacks>(); }},
        {"PM4Sevens", [] { return std::make_shared<const PM4Sevens>(); }},
        {"PM5Aces", [] { return std::make_shared<const PM5Aces>(); }},
        {"PMFiveAces", [] { return std::make_shared<const PMFiveAces>(); }},
        {"PM53s4s5s", [] { return std::make_shared<const PM53s4s5s>(); }},
        {"PMFive345", [] { return std::make_shared<const PMFive345>(); }},
        {"PM56sThruKings", [] { return std::make_shared<const PM56sThruKings>(); }},
        {"PMFive6K", [] { return std::make_shared<const PMFive6K>(); }},
        {"PM4Aces", [] { return std::make_shared<const PM4Aces>(); }},
        {"PM42s3s4s", [] { return std::make_shared<const PM42s3s4s>(); }},
        {"PM45sThruKings", [] { return std::make_shared<const PM45sThruKings>(); }},
        {"PM45sThruKingsPlusAce", [] { return std::make_shared<const PM45sThruKingsPlusAce>(); }},
        {"PM35sThruKingsPlusAce", [] { return std::make_shared<const PM35sThruKingsPlusAce>(); }},
        {"PM4JsQsKs", [] { return std::make_shared<const PM4JsQsKs>(); }},
        {"PM4KQJ", [] { return std::make_shared<const PM4KQJ>(); }},
        {"PM4AcesWithAny234", [] { return std::make_shared<const PM4AcesWithAny234>(); }},
        {"PM42s3s4sWithAce234", [] { return std::make_shared<const PM42s3s4sWithAce234>(); }},
        {"PM4AcesWithKQJ", [] { return std::make_shared<const PM4AcesWithKQJ>(); }},
        {"PM4AcesWithAnyJQK", [] { return std::make_shared<const PM4AcesWithAnyJQK>(); }},
        {"PM4AcesWithJQK", [] { return std::make_shared<const PM4AcesWithJQK>(); }},
        {"PM4KQJWithAceKQJ", [] { return std::make_shared<const PM4KQJWithAceKQJ>(); }},
        {"PM4JQKWithJQKA", [] { return std::make_shared<const PM4JQKWithJQKA>(); }},
        {"PM4AcesWithBlackJack", [] { return std::make_shared<const PM4AcesWithBlackJack>(); }},
        {"PM42s3s4sWithBlackJack", [] { return std::make_shared<const PM42s3s4sWithBlackJack>(); }},
        {"PM4OfAKindWithBlackJack", [] { return std::make_shared<const PM4OfAKindWithBlackJack>(); }},
        {"PMNone", [] { return std::make_shared<const PMNone>(); }},
        {"PMFourDeucesWithAce", [] { return std::make_shared<const PMFourDeucesWithAce>(); }},
        {"PMRoyalFlushWithDeuce", [] { return std::make_shared<const PMRoyalFlushWithDeuce>(); }},
        {"PMWildRoyalWith2s", [] { return std::make_shared<const PMWildRoyalWith2s>(); }},
    };
    // The caller gets a reference to the shared const map, so it cannot add entries, and
    // operator[] does not compile on it. With at(), an unknown name throws std::out_of_range; with
    // find(), it must be compared with end() first. Each call of a stored function makes a new
    // object, so two matchers built from "PMFlush" have different addresses and must be compared
    // by name or behaviour, not by pointer. Iteration follows string order, not the order above:
    // "PM3OfAKind" comes before "PMFlush" because digits sort ahead of letters.
    return catalog;
}
