#pragma once

#include "poker/HandText.h"
#include "poker/analysis/PaytableSolver.h"
#include "poker/rules/PayoutConfig.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// What the analysis tests share: paytables ready to solve, hands as deck indices, and how long to run.
namespace AnalysisSupport {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif
#else
inline constexpr bool Sanitized = false;
#endif

// The long checks run when the soak asks for them (ORVANTA_SOAK_FULL set).
inline bool Soak() {
    return std::getenv("ORVANTA_SOAK_FULL") != nullptr;
}

inline std::unique_ptr<PayoutConfig> Paytable(std::string_view key) {
    auto paytable = std::make_unique<PayoutConfig>(key);
    paytable->InitPayoutConfig();
    return paytable;
}

// One paytable and its solver per key for the whole test program: classifying a deck's hands is the slow
// part, and a solver is never changed by its use.
struct Solved {
    std::unique_ptr<PayoutConfig> paytable;
    std::unique_ptr<PaytableSolver> solver;
};

inline const Solved& SolvedFor(const std::string& key) {
    static std::map<std::string, Solved> solved;
    auto found = solved.find(key);
    if (found == solved.end()) {
        auto paytable = Paytable(key);
        auto solver = std::make_unique<PaytableSolver>(*paytable);
        found = solved.emplace(key, Solved{std::move(paytable), std::move(solver)}).first;
    }
    return found->second;
}

// "Th Jh Qh Kh Ah" as indices of the paytable's deck, in screen order.
inline PaytableSolver::Dealt Dealt(const PayoutConfig& paytable, std::string_view text) {
    const auto cards = HandText::Cards(text);
    PaytableSolver::Dealt dealt{};
    if (cards.size() != dealt.size()) {
        throw std::invalid_argument(std::string(text));
    }
    for (size_t i = 0; i < dealt.size(); ++i) {
        dealt[i] = -1;
        for (size_t card = 0; card < paytable.deck->cards.size(); ++card) {
            if (paytable.deck->cards[card]->GetName() == cards[i]->GetName()) {
                dealt[i] = static_cast<int>(card);
            }
        }
        if (dealt[i] < 0) {
            throw std::invalid_argument("not in the deck: " + std::string(text));
        }
    }
    return dealt;
}

} // namespace AnalysisSupport
