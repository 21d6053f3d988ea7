/*
 * Makes a distinct type out of each variant name, so that code can name a paytable as a C++ class
 * while its rows stay in the catalogue. A literal such as "BuildJokerPoker" is copied into a
 * PaytableKey at compile time, that key is the template argument of PaytableVariant, and the
 * constructor hands its text to PayoutConfig. The same text gives the same type wherever it is
 * written. The compiler does not compare the text with the catalogue, whose lookup is exact and
 * case-sensitive, so an alias and its catalogue key must be changed together.
 */
#pragma once

#include "poker/rules/PayoutConfig.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

// A variant's class name spelled as a template argument.
template <size_t N> struct PaytableKey final {
    // Implicit, so that a string literal can stand as the template argument.
    consteval PaytableKey(const char (&text)[N]) { std::copy_n(text, N, name); }
    // Leaves out the terminating null that N counts: "BuildJokerPoker" has N = 16 and gives a view
    // of 15 characters. With the null included, the text would not equal a catalogue key. The view
    // points into this object and is valid only as long as it lives.
    constexpr std::string_view View() const { return {name, N - 1}; }

    // Public because a class type can be a template argument only if its members are public. The
    // characters are held in an array, since a pointer to a string literal is not allowed there.
    char name[N]{};
};

// A named video poker variant: a paytable of its own, built from the catalogue's rows under its class name,
// with a fresh deck and fresh matchers. The registry keeps the one shared instance of each that play uses.
template <PaytableKey Key> class PaytableVariant final : public PayoutConfig {
public:
    // A template argument of class type has static storage, so the view passed on here stays valid
    // for the whole run.
    PaytableVariant() : PayoutConfig(Key.View()) {}
};

using BuildJacksOrBetter = PaytableVariant<"BuildJacksOrBetter">;
using BuildDeucesWild = PaytableVariant<"BuildDeucesWild">;
using BuildBonusPoker = PaytableVariant<"BuildBonusPoker">;
using BuildAcesAndFaces = PaytableVariant<"BuildAcesAndFaces">;
using BuildDoubleBonusPoker = PaytableVariant<"BuildDoubleBonusPoker">;
using BuildDoubleDoubleBonusPoker = PaytableVariant<"BuildDoubleDoubleBonusPoker">;
using BuildBonusDeucesWild = PaytableVariant<"BuildBonusDeucesWild">;
using BuildTensOrBetter = PaytableVariant<"BuildTensOrBetter">;
using BuildWhiteHotAces = PaytableVariant<"BuildWhiteHotAces">;
using BuildDoubleJackpotPoker = PaytableVariant<"BuildDoubleJackpotPoker">;
using BuildDoubleDeucesWild = PaytableVariant<"BuildDoubleDeucesWild">;
using BuildTripleDeucesWild = PaytableVariant<"BuildTripleDeucesWild">;
using BuildSuperBonusDeucesWild = PaytableVariant<"BuildSuperBonusDeucesWild">;
using BuildBonusPokerDeluxe = PaytableVariant<"BuildBonusPokerDeluxe">;
using BuildDoubleBonusDeucesWild = PaytableVariant<"BuildDoubleBonusDeucesWild">;
using BuildJokerPoker = PaytableVariant<"BuildJokerPoker">;
using BuildTripleDoubleBonusPoker = PaytableVariant<"BuildTripleDoubleBonusPoker">;
using BuildAllAmerican = PaytableVariant<"BuildAllAmerican">;
using BuildLooseDeuces = PaytableVariant<"BuildLooseDeuces">;
using BuildBonusDrawPoker = PaytableVariant<"BuildBonusDrawPoker">;
using BuildDoubleJokerPoker = PaytableVariant<"BuildDoubleJokerPoker">;
using BuildDoubleBonusDrawPoker = PaytableVariant<"BuildDoubleBonusDrawPoker">;
using BuildDoubleDoubleDrawPoker = PaytableVariant<"BuildDoubleDoubleDrawPoker">;
using BuildTripleDoubleDrawPoker = PaytableVariant<"BuildTripleDoubleDrawPoker">;
using BuildTripleBonusPoker = PaytableVariant<"BuildTripleBonusPoker">;
using BuildUltraBonusPoker = PaytableVariant<"BuildUltraBonusPoker">;
using Build2WaysRoyal = PaytableVariant<"Build2WaysRoyal">;
using BuildDoubleDoubleBonusPokerPlus = PaytableVariant<"BuildDoubleDoubleBonusPokerPlus">;
using BuildSuperDoubleBonus = PaytableVariant<"BuildSuperDoubleBonus">;
using BuildSuperDoubleDoubleBonusPoker = PaytableVariant<"BuildSuperDoubleDoubleBonusPoker">;
using BuildDoubleAcesAndFaces = PaytableVariant<"BuildDoubleAcesAndFaces">;
using BuildSuperAcesBonusPoker = PaytableVariant<"BuildSuperAcesBonusPoker">;
using BuildTripleBonusPokerPlus = PaytableVariant<"BuildTripleBonusPokerPlus">;
using BuildRoyalAcesBonusPoker = PaytableVariant<"BuildRoyalAcesBonusPoker">;
using BuildDeucesAndJokerPoker = PaytableVariant<"BuildDeucesAndJokerPoker">;
using BuildDoubleDoubleAcesAndFaces = PaytableVariant<"BuildDoubleDoubleAcesAndFaces">;
using BuildAcesAndEights = PaytableVariant<"BuildAcesAndEights">;
using BuildJokerPokerAcesOrBetter = PaytableVariant<"BuildJokerPokerAcesOrBetter">;
using BuildBlackJackBonusPoker = PaytableVariant<"BuildBlackJackBonusPoker">;
using BuildDeucesWildBonusPoker = PaytableVariant<"BuildDeucesWildBonusPoker">;
