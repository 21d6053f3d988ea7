/*
 * Keeps the pay tables as one constant list and hands it out whole or one entry at a time by key.
 * Each entry joins a key, a title, a function that makes the deck and a list of rows, and each row
 * joins a function that supplies a hand matcher with two pay numbers. The list is built on the
 * first call to either public method and then shared, so both return views into the same storage
 * and copy nothing. Building it creates no deck and no matcher, since it stores only the functions
 * that do so when called.
 */
#include "poker/rules/paytables/PaytableCatalogue.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/DeucesAndJokerDeck.h"
#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/JokerDeck.h"
#include "poker/rules/PokerUnionCreator.h"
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
#include "poker/rules/matchers/PMFiveAces.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFour2sThru10s.h"
#include "poker/rules/matchers/PMFourDeuces.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMHiRoyalFlush.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMKingsOrBetter.h"
#include "poker/rules/matchers/PMLoRoyalFlush.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMPairOfAces.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"
#include "poker/rules/matchers/PMSequentialRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTensOrBetter.h"
#include "poker/rules/matchers/PMTwoPair.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"

#include <algorithm>
#include <concepts>

namespace {

// Builds one row for the matcher type T, which is fixed at compile time; a type that does not
// derive publicly from PokerUnion is rejected by the compiler. The second pay is stored as given
// and is not worked out from the first: RowOf<PMFlush>(6) holds 6 and 0, not 6 and 30, while
// RowOf<PMRoyalFlush>(250, 4000) holds both numbers. A row that needs a second pay therefore has
// to spell it out.
template <std::derived_from<PokerUnion> T>
PaytableCatalogue::Row RowOf(int32_t payColumn1, int32_t payColumn5 = 0) {
    // The lambda captures nothing because T is already part of its code, so a row carries no state
    // beyond its two numbers. Its stated return type turns the result of Create into a pointer to
    // the const base, which gives the lambdas for all matcher types the same signature and lets
    // them share one field. Create runs when a reader of the row calls the function, not while the
    // table is being filled.
    return {[]() -> std::shared_ptr<const PokerUnion> { return PokerUnionCreator<T>::Create(); }, payColumn1,
            payColumn5};
}

// Gives each deck type a plain function with one common signature, so that an entry can name its
// deck without owning one. The entries write MakeDeck<JokerDeck> without parentheses: that stores
// the function, whereas a call there would make a deck while the table is being built. D has to
// derive publicly from Deck and be constructible without arguments, or the code does not compile.
template <std::derived_from<Deck> D> std::shared_ptr<const Deck> MakeDeck() {
    // Each call allocates a new deck, so two callers that use the same entry do not share one
    // through this function. The caller owns the result through the shared pointer, and the const
    // type keeps the deck from being changed through it. The shared pointer remembers the concrete
    // type D, so the deck is destroyed as a D although the caller sees only a Deck.
    return std::make_shared<const D>();
}

// The row order is the priority: where two rows' hands overlap, the upper row wins, whatever it pays.
const std::vector<PaytableCatalogue::Variant>& Catalogue() {
    // Filled once, on the first call, and the language makes other threads wait until that is
    // done. Rows run from narrow to broad within a family of hands: in DOUBLE DOUBLE BONUS POKER a
    // hand that fits both PM4AcesWithAny234 and PM4Aces pays 400, but would pay 160 if the two
    // were swapped. Pays are no guide to the order, since BONUS POKER puts a straight flush at 55
    // above four aces at 80. Positions matter too: level 1 is at index 0 and level 38 at index 37,
    // so a new entry placed among them shifts the later levels. Keys must stay unique, or Find
    // cannot reach the second of a pair.
    static const std::vector<PaytableCatalogue::Variant> variants{
        // Levels 1 to 38, in level order; the two VIP levels reuse the keys of levels 2 and 37.
        {"BuildJacksOrBetter",
         "JACKS OR BETTER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4OfAKind>(25),
          RowOf<PMFullHouse>(9), RowOf<PMFlush>(6), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDeucesWild",
         "DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4Deuces>(200), RowOf<PMWildRoyalFlush>(25),
          RowOf<PM5OfAKind>(15), RowOf<PMStraightFlush>(9), RowOf<PM4OfAKind>(5), RowOf<PMFullHouse>(3),
          RowOf<PMFlush>(2), RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildBonusPoker",
         "BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(55), RowOf<PM4Aces>(80),
          RowOf<PM42s3s4s>(40), RowOf<PM45sThruKings>(25), RowOf<PMFullHouse>(7), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildAcesAndFaces",
         "ACES AND FACES",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(80),
          RowOf<PM4JsQsKs>(40), RowOf<PMFour2sThru10s>(25), RowOf<PMFullHouse>(8), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleBonusPoker",
         "DOUBLE BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(160),
          RowOf<PM42s3s4s>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(6),
          RowOf<PMStraight>(5), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleDoubleBonusPoker",
         "DOUBLE DOUBLE BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(400),
          RowOf<PM42s3s4sWithAce234>(160), RowOf<PM4Aces>(160), RowOf<PM42s3s4s>(80),
          RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(5), RowOf<PMStraight>(4),
          RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildBonusDeucesWild",
         "BONUS DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4DeucesWithAce>(400), RowOf<PM4Deuces>(200),
          RowOf<PMWildRoyalFlush>(25), RowOf<PMFiveAces>(80), RowOf<PM53s4s5s>(40), RowOf<PM56sThruKings>(20),
          RowOf<PMStraightFlush>(9), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(4), RowOf<PMFlush>(3),
          RowOf<PMStraight>(1), RowOf<PM3OfAKind>(1)}},
        {"BuildTensOrBetter",
         "TENS OR BETTER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4OfAKind>(20),
          RowOf<PMFullHouse>(6), RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(2), RowOf<PMTensOrBetter>(1)}},
        {"BuildWhiteHotAces",
         "WHITE HOT ACES",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(240),
          RowOf<PM42s3s4s>(120), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(7), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleJackpotPoker",
         "DOUBLE JACKPOT POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithKQJ>(160),
          RowOf<PM4Aces>(80), RowOf<PM4KQJWithAceKQJ>(80), RowOf<PM4KQJ>(40), RowOf<PM42sThru10s>(20),
          RowOf<PMFullHouse>(8), RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleDeucesWild",
         "DOUBLE DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4Deuces>(400), RowOf<PMWildRoyalFlush>(25),
          RowOf<PM5OfAKind>(15), RowOf<PMStraightFlush>(9), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(3),
          RowOf<PMFlush>(2), RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildTripleDeucesWild",
         "TRIPLE DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4Deuces>(600), RowOf<PMWildRoyalFlush>(20),
          RowOf<PM5OfAKind>(10), RowOf<PMStraightFlush>(8), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(3),
          RowOf<PMFlush>(2), RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildSuperBonusDeucesWild",
         "SUPER BONUS DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4DeucesWithAce>(400), RowOf<PMFourDeuces>(200),
          RowOf<PM5OfAKindWith1Deuce>(160), RowOf<PMWildRoyalFlush>(25), RowOf<PM5OfAKind>(15),
          RowOf<PMStraightFlush>(9), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(3), RowOf<PMFlush>(2),
          RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildBonusPokerDeluxe",
         "BONUS POKER DELUXE",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4OfAKind>(80),
          RowOf<PMFullHouse>(9), RowOf<PMFlush>(6), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleBonusDeucesWild",
         "DOUBLE BONUS DEUCES WILD",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4DeucesWithAce>(400), RowOf<PMFourDeuces>(200),
          RowOf<PMWildRoyalFlush>(25), RowOf<PMFiveAces>(160), RowOf<PM53s4s5s>(50),
          RowOf<PM56sThruKings>(20), RowOf<PMStraightFlush>(12), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(3),
          RowOf<PMFlush>(2), RowOf<PMStraight>(1), RowOf<PM3OfAKind>(1)}},
        {"BuildJokerPoker",
         "JOKER POKER",
         MakeDeck<JokerDeck>,
         {RowOf<PMSequentialRoyalFlush>(500, 20000), RowOf<PMNaturalRoyalFlush>(250, 4000),
          RowOf<PM5OfAKind>(200), RowOf<PMRoyalFlushWithJoker>(100), RowOf<PMStraightFlush>(50),
          RowOf<PM4OfAKind>(17), RowOf<PMFullHouse>(7), RowOf<PMFlush>(5), RowOf<PMStraight>(3),
          RowOf<PM3OfAKind>(2), RowOf<PMTwoPair>(1), RowOf<PMKingsOrBetter>(1)}},
        {"BuildTripleDoubleBonusPoker",
         "TRIPLE DOUBLE BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(400, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(400, 4000),
          RowOf<PM42s3s4sWithAce234>(400), RowOf<PM4Aces>(160), RowOf<PM42s3s4s>(80),
          RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(6), RowOf<PMStraight>(4),
          RowOf<PM3OfAKind>(2), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildAllAmerican",
         "ALL AMERICAN",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(800), RowOf<PMStraightFlush>(200), RowOf<PM4OfAKind>(30), RowOf<PMFullHouse>(8),
          RowOf<PMFlush>(8), RowOf<PMStraight>(8), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1),
          RowOf<PMJacksOrBetter>(1)}},
        {"BuildLooseDeuces",
         "LOOSE DEUCES",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(300, 4000), RowOf<PM4Deuces>(500), RowOf<PMWildRoyalFlush>(25),
          RowOf<PM5OfAKind>(15), RowOf<PMStraightFlush>(5), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(3),
          RowOf<PMFlush>(2), RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildBonusDrawPoker",
         "BONUS DRAW POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(80),
          RowOf<PM42s3s4s>(40), RowOf<PM45sThruKings>(25), RowOf<PMFullHouse>(8), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleJokerPoker",
         "DOUBLE JOKER POKER",
         MakeDeck<JokerDeck>,
         {RowOf<PMSequentialRoyalFlush>(500, 20000), RowOf<PMNaturalRoyalFlush>(250, 4000),
          RowOf<PMRoyalFlushWithJoker>(100), RowOf<PM5OfAKind>(50), RowOf<PMStraightFlush>(25),
          RowOf<PM4OfAKind>(10), RowOf<PMFullHouse>(8), RowOf<PMFlush>(6), RowOf<PMStraight>(4),
          RowOf<PM3OfAKind>(1), RowOf<PMTwoPair>(1)}},
        {"BuildDoubleBonusDrawPoker",
         "DOUBLE BONUS DRAW POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(160),
          RowOf<PM42s3s4s>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(6),
          RowOf<PMStraight>(5), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleDoubleDrawPoker",
         "DOUBLE DOUBLE DRAW POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(400),
          RowOf<PM42s3s4sWithAce234>(160), RowOf<PM4Aces>(160), RowOf<PM42s3s4s>(80),
          RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(5), RowOf<PMStraight>(4),
          RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildTripleDoubleDrawPoker",
         "TRIPLE DOUBLE DRAW POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(800),
          RowOf<PM42s3s4sWithAce234>(400), RowOf<PM4Aces>(160), RowOf<PM42s3s4s>(80),
          RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(6), RowOf<PMStraight>(5),
          RowOf<PM3OfAKind>(2), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildTripleBonusPoker",
         "TRIPLE BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(240),
          RowOf<PM42s3s4s>(120), RowOf<PM45sThruKings>(75), RowOf<PMFullHouse>(9), RowOf<PMFlush>(7),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMKingsOrBetter>(1)}},
        {"BuildUltraBonusPoker",
         "ULTRA BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(400),
          RowOf<PM42s3s4s>(160), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(2), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"Build2WaysRoyal",
         "2 WAYS ROYAL",
         MakeDeck<DefaultDeck>,
         {RowOf<PMHiRoyalFlush>(250, 4000), RowOf<PMLoRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50),
          RowOf<PM4OfAKind>(40), RowOf<PMFullHouse>(6), RowOf<PMFlush>(5), RowOf<PMStraight>(4),
          RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleDoubleBonusPokerPlus",
         "DOUBLE DOUBLE BONUS PLUS",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(400),
          RowOf<PM4Aces>(160), RowOf<PM42s3s4sWithAce234>(160), RowOf<PM42s3s4s>(80),
          RowOf<PM45sThruKingsPlusAce>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9),
          RowOf<PMFlush>(6), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1),
          RowOf<PMJacksOrBetter>(1)}},
        {"BuildSuperDoubleBonus",
         "SUPER DOUBLE BONUS",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(80), RowOf<PM4Aces>(160),
          RowOf<PM4JsQsKs>(120), RowOf<PM42s3s4s>(80), RowOf<PM45sThru10s>(50), RowOf<PMFullHouse>(9),
          RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1),
          RowOf<PMJacksOrBetter>(1)}},
        {"BuildSuperDoubleDoubleBonusPoker",
         "SUPER DOUBLE DOUBLE BONUS",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithAny234>(400),
          RowOf<PM4AcesWithAnyJQK>(320), RowOf<PM42s3s4sWithAce234>(160), RowOf<PM4JQKWithJQKA>(160),
          RowOf<PM4Aces>(160), RowOf<PM42s3s4s>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(8),
          RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1),
          RowOf<PMJacksOrBetter>(1)}},
        {"BuildDoubleAcesAndFaces",
         "DOUBLE ACES AND FACES",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4Aces>(160),
          RowOf<PM4JsQsKs>(80), RowOf<PMFour2sThru10s>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(7),
          RowOf<PMStraight>(5), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildSuperAcesBonusPoker",
         "SUPER ACES BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(60), RowOf<PM4Aces>(400),
          RowOf<PM42s3s4s>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(8), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildTripleBonusPokerPlus",
         "TRIPLE BONUS POKER PLUS",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(100), RowOf<PM4Aces>(240),
          RowOf<PM42s3s4s>(120), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildRoyalAcesBonusPoker",
         "ROYAL ACES BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(100), RowOf<PM4Aces>(250, 4000),
          RowOf<PM42s3s4s>(80), RowOf<PM45sThruKings>(50), RowOf<PMFullHouse>(9), RowOf<PMFlush>(6),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1), RowOf<PMPairOfAces>(1)}},
        {"BuildDeucesAndJokerPoker",
         "DEUCES AND JOKER POKER",
         MakeDeck<DeucesAndJokerDeck>,
         {RowOf<PM4DeucesWithJoker>(500, 10000), RowOf<PMNaturalRoyalFlush>(250, 4000),
          RowOf<PMFourDeuces>(25), RowOf<PMWildRoyalFlush>(12), RowOf<PM5OfAKind>(9),
          RowOf<PMStraightFlush>(6), RowOf<PM4OfAKind>(3), RowOf<PMFullHouse>(3), RowOf<PMFlush>(3),
          RowOf<PMStraight>(2), RowOf<PM3OfAKind>(1)}},
        {"BuildDoubleDoubleAcesAndFaces",
         "DOUBLE DOUBLE ACES AND FACES",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PMStraightFlush>(50), RowOf<PM4AcesWithJQK>(400),
          RowOf<PM4JQKWithJQKA>(160), RowOf<PM4Aces>(160), RowOf<PM4JsQsKs>(80), RowOf<PMFour2sThru10s>(50),
          RowOf<PMFullHouse>(9), RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(1), RowOf<PMJacksOrBetter>(1)}},
        {"BuildAcesAndEights",
         "ACES AND EIGHTS",
         MakeDeck<DefaultDeck>,
         {RowOf<PMSequentialRoyalFlush>(250, 50000), RowOf<PMRoyalFlush>(250, 4000),
          RowOf<PMStraightFlush>(50), RowOf<PM4AcesOr8s>(25), RowOf<PM4Sevens>(50), RowOf<PM4OfAKind>(25),
          RowOf<PMFullHouse>(8), RowOf<PMFlush>(5), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3),
          RowOf<PMTwoPair>(2), RowOf<PMJacksOrBetter>(1)}},
        {"BuildJokerPokerAcesOrBetter",
         "JOKER POKER (ACES OR BETTER)",
         MakeDeck<JokerDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM5OfAKind>(200), RowOf<PMRoyalFlushWithJoker>(100),
          RowOf<PMStraightFlush>(50), RowOf<PM4OfAKind>(20), RowOf<PMFullHouse>(8), RowOf<PMFlush>(5),
          RowOf<PMStraight>(4), RowOf<PM3OfAKind>(2), RowOf<PMTwoPair>(1), RowOf<PMPairOfAces>(1)}},
        // No level leads to these two; a lookup by key finds them.
        {"BuildBlackJackBonusPoker",
         "BLACK JACK BONUS POKER",
         MakeDeck<DefaultDeck>,
         {RowOf<PMRoyalFlush>(250, 4000), RowOf<PM4AcesWithBlackJack>(800),
          RowOf<PM42s3s4sWithBlackJack>(400), RowOf<PM4OfAKindWithBlackJack>(160), RowOf<PM4AcesOrJacks>(160),
          RowOf<PM42s3s4s>(80), RowOf<PMStraightFlush>(50), RowOf<PM4OfAKind>(25), RowOf<PMFullHouse>(9),
          RowOf<PMFlush>(7), RowOf<PMStraight>(4), RowOf<PM3OfAKind>(3), RowOf<PMTwoPair>(1),
          RowOf<PMJacksOrBetter>(1)}},
        {"BuildDeucesWildBonusPoker",
         "DEUCES WILD BONUS POKER",
         MakeDeck<DeucesWildDeck>,
         {RowOf<PMNaturalRoyalFlush>(250, 4000), RowOf<PM4DeucesPlusAce>(400), RowOf<PM4Deuces>(200),
          RowOf<PM5Aces>(80), RowOf<PM53s4s5s>(40), RowOf<PM56sThruKings>(20), RowOf<PMWildRoyalFlush>(25),
          RowOf<PMStraightFlush>(9), RowOf<PM4OfAKind>(4), RowOf<PMFullHouse>(4), RowOf<PMFlush>(3),
          RowOf<PMStraight>(1), RowOf<PM3OfAKind>(1)}},
    };
    // A reference is enough because the vector is static and lasts until the program shuts down.
    // It is const as well, so it never grows or moves its elements, and that keeps the spans and
    // pointers given out by the two public methods valid for the same time. Code that runs during
    // static destruction must not rely on them, because the vector may already be gone.
    return variants;
}

} // namespace

// Returns all forty entries without copying them: the thirty-eight level entries come first, at
// indexes 0 to 37, and the two that no level leads to follow at 38 and 39. Code that walks the
// whole span therefore also meets those last two, and has to stop after index 37 if it wants only
// the levels. The elements are const, so a caller can read the rows and call their functions but
// cannot change a pay.
std::span<const PaytableCatalogue::Variant> PaytableCatalogue::Variants() {
    // The vector converts to a span, which is just a pointer and a length. This works only because
    // Catalogue returns a reference to lasting storage; if it returned the vector by value, the
    // span would point into a temporary that is destroyed at the end of this statement.
    return Catalogue();
}

// Looks up one entry by its key and returns a pointer into the shared list, or null when no key
// matches, so the caller has to test the result before using it. The caller does not own the entry
// and must not delete it. The match is exact and respects case, and it looks at the key, not the
// title: "BuildJokerPoker" finds an entry, while "JOKER POKER" gives null. The key argument is
// only read during the call and is not kept.
const PaytableCatalogue::Variant* PaytableCatalogue::Find(std::string_view key) {
    // Binding by reference matters here: plain auto would copy the whole vector into a local
    // variable, and the pointer returned below would then refer to an element that is destroyed
    // when the method ends.
    const auto& variants = Catalogue();
    // The last argument is a projection, which makes the search compare the given text with the
    // key member of each entry instead of with the whole entry. The scan is linear and stops at
    // the first match: "BuildDeucesWild" is found at index 1 after two comparisons, while
    // "BuildDeucesWildBonusPoker", the last entry, takes forty. A longer key that merely starts
    // with the same letters does not match.
    const auto found = std::ranges::find(variants, key, &Variant::key);
    // The end test has to come first, because dereferencing the end iterator is undefined. For a
    // real match, the star and ampersand turn the iterator into a plain pointer to the element in
    // the static vector, so "BuildJacksOrBetter" gives the address of the entry at index 0, and
    // repeated lookups of one key give the same address.
    return found == variants.end() ? nullptr : &*found;
}
