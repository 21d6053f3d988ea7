/*
 * Turns a signature number back into one sample hand. The first valid request runs Find over the
 * whole signature range and caches the results; later requests are a bounds check and a vector
 * read. Find splits the number into a multiset index and flags, gets the symbols from a second
 * cached table, drops the wild ones, and searches for suits that give the remaining ranks the
 * wanted flags. A signature that no hand can have keeps an empty entry.
 */
#include "poker/rules/HandSignature.h"

#include <vector>

// Builds, once, the sorted symbols of every multiset index, and finds suits for a wanted signature.
class HandSignatureRepresentatives final {
public:
    using Symbols = std::array<unsigned, PreparedHand::HandSize>;

    using Representative = std::optional<std::array<int, PreparedHand::HandSize>>;

    static const std::vector<Symbols>& Multisets() {
        static const std::vector<Symbols> multisets = Build();
        return multisets;
    }

    // Every signature's representative, found once: the paytables share them.
    static const std::vector<Representative>& All() {
        // BuildAll goes through Find, which reads Multisets() but must not call Representative:
        // that would re-enter this static while it is still being initialised.
        static const std::vector<Representative> all = BuildAll();
        return all;
    }

    // Rules out, before any search, the flag sets that no distinct cards can give.
    static bool Possible(const std::vector<unsigned>& ranks, bool suited, bool blackJack) {
        const auto jacks = std::ranges::count(ranks, static_cast<unsigned>(Card::Value::Jack));
        const bool repeats = std::ranges::adjacent_find(ranks) != ranks.end();
        const bool tooMany = std::ranges::any_of(
            ranks, [&ranks](unsigned rank) { return std::ranges::count(ranks, rank) > 4; });
        // Cards of equal rank must differ in suit, so a pair is never suited. Fewer than two
        // natural cards always count as suited, as in HandSignature::Of, where the suit mask then
        // has at most one bit.
        if (tooMany || (suited && repeats) || (!suited && ranks.size() < 2)) {
            return false;
        }
        // Only two Jacks are red, so three Jacks without the black Jack flag cannot occur.
        return blackJack ? jacks > 0 : jacks < 3;
    }

    // Suits for the real ranks that give exactly the wanted flags, distinct cards only.
    static bool AssignSuits(const std::vector<unsigned>& ranks, bool suited, bool blackJack,
                            std::vector<unsigned>& suits) {
        // Depth-first search: suits[i] belongs to ranks[i], and the flags are tested only once
        // each rank has a suit. The caller passes suits empty; on success it holds the answer, on
        // failure each push has been undone.
        if (suits.size() == ranks.size()) {
            return FlagsHold(ranks, suits, suited, blackJack);
        }
        for (unsigned suit = 0; suit < 4; ++suit) {
            const size_t next = suits.size();
            bool taken = false;
            for (size_t j = 0; j < next; ++j) {
                taken = taken || (ranks[j] == ranks[next] && suits[j] == suit);
            }
            if (taken) {
                continue;
            }
            suits.push_back(suit);
            if (AssignSuits(ranks, suited, blackJack, suits)) {
                return true;
            }
            suits.pop_back();
        }
        return false;
    }

private:
    static std::vector<Representative> BuildAll() {
        std::vector<Representative> all(HandSignature::Count);
        for (int signature = 0; signature < HandSignature::Count; ++signature) {
            all[static_cast<size_t>(signature)] = HandSignature::Find(signature);
        }
        return all;
    }

    static std::vector<Symbols> Build() {
        std::vector<Symbols> multisets(HandSignature::MultisetCount);
        Symbols symbols{};
        Fill(multisets, symbols, 0, 0);
        return multisets;
    }

    // Symbols never fall from one position to the next, so each multiset is reached once. Storing
    // it at its own MultisetIndex makes the table the inverse of that function: five Twos land at
    // 0, five wild symbols at 13 + 91 + 455 + 1820 + 6188 = 8567.
    static void Fill(std::vector<Symbols>& multisets, Symbols& symbols, size_t position, unsigned lowest) {
        if (position == symbols.size()) {
            multisets[static_cast<size_t>(HandSignature::MultisetIndex(symbols))] = symbols;
            return;
        }
        for (unsigned symbol = lowest; symbol <= HandSignature::WildSymbol; ++symbol) {
            symbols[position] = symbol;
            Fill(multisets, symbols, position + 1, symbol);
        }
    }

    static bool FlagsHold(const std::vector<unsigned>& ranks, const std::vector<unsigned>& suits, bool suited,
                          bool blackJack) {
        bool allOneSuit = true;
        bool hasBlackJack = false;
        for (size_t i = 0; i < ranks.size(); ++i) {
            allOneSuit = allOneSuit && suits[i] == suits.front();
            hasBlackJack = hasBlackJack || (ranks[i] == static_cast<unsigned>(Card::Value::Jack) &&
                                            (suits[i] == 0 || suits[i] == 3));
        }
        return allOneSuit == suited && hasBlackJack == blackJack;
    }
};

std::optional<std::array<int, PreparedHand::HandSize>> HandSignature::Representative(int signature) {
    if (signature < 0 || signature >= Count) {
        return std::nullopt;
    }
    return HandSignatureRepresentatives::All()[static_cast<size_t>(signature)];
}

// Expects a signature already checked to lie in 0 to Count - 1, since the quotient indexes the
// multiset table directly.
std::optional<std::array<int, PreparedHand::HandSize>> HandSignature::Find(int signature) {
    const auto flags = static_cast<unsigned>(signature % FlagCount);
    const bool sequential = (flags & SequentialFlag) != 0;
    const bool suited = (flags & SuitedFlag) != 0;
    const bool blackJack = (flags & BlackJackFlag) != 0;
    const auto& symbols =
        HandSignatureRepresentatives::Multisets()[static_cast<size_t>(signature / FlagCount)];

    std::vector<unsigned> ranks;
    for (const unsigned symbol : symbols) {
        if (symbol != WildSymbol) {
            ranks.push_back(symbol);
        }
    }
    // Compared while the ranks still ascend, so this must come before the reversal below.
    const bool royalRanks = ranks == std::vector<unsigned>{8, 9, 10, 11, 12};
    if ((sequential && !(royalRanks && suited)) ||
        !HandSignatureRepresentatives::Possible(ranks, suited, blackJack)) {
        return std::nullopt;
    }
    // Laid out high to low unless the in-order royal is wanted, so no other hand reads as one.
    if (!sequential) {
        std::ranges::reverse(ranks);
    }
    std::vector<unsigned> suits;
    if (!HandSignatureRepresentatives::AssignSuits(ranks, suited, blackJack, suits)) {
        return std::nullopt;
    }
    std::array<int, PreparedHand::HandSize> hand{};
    hand.fill(PreparedHand::WildIndex);
    // Wild cards keep the positions after the natural ones. For an in-order royal without a black
    // Jack, suit 0 fails on its Jack and suit 1 succeeds, giving 13 + 8 = 21 up to 25.
    for (size_t i = 0; i < ranks.size(); ++i) {
        hand[i] = static_cast<int>(suits[i] * PreparedHand::RanksPerSuit + ranks[i]);
    }
    return hand;
}
