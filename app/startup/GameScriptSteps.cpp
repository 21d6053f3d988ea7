/*
 * Adds two script steps that settle what a poker deal or a bingo round brings next. Each step
 * pairs a check, which returns an error text or nothing, with an action that turns the same words
 * into numbers and hands them to the screen on show. The actions read the words a second time
 * without testing them, so they depend on the check having passed. When no fitting screen is
 * active, an action fails with a message and changes nothing.
 */
#include "app/startup/GameScriptSteps.h"

#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/core/Object.h"
#include "engine/log/LogExcerpt.h"
#include "engine/script/ScriptExtensions.h"
#include "poker/legacy/VideoPukerRewardManarger.h"
#include "poker/legacy/screens/VideoPukerGameMainUICtrl.h"
#include "poker/rules/Card.h"
#include "poker/table/GamePanel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Words = engine::ScriptExtensions::Words;

// A card's poker number, as both poker engines number cards: rank times ten plus the suit
// code (Heart 1, Spade 2, Diamond 3, Club 4).
std::optional<int> PokerNumberOf(std::string_view name) {
    if (name == "Joker") {
        return Card::JokerPokerNumber;
    }
    if (name.size() < 2) {
        return std::nullopt;
    }
    constexpr std::string_view suits = "HSDC";
    const auto suit = suits.find(name.back());
    // The suit is the last character and the rank is everything before it, which lets the
    // two-character rank 10 through.
    const std::string_view rank = name.substr(0, name.size() - 1);
    constexpr std::array<std::string_view, 13> ranks{"A", "2", "3",  "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};
    const auto found = std::ranges::find(ranks, rank);
    if (suit == std::string_view::npos || found == ranks.end()) {
        return std::nullopt;
    }
    // Both positions count from zero, hence the two additions: 10D has rank index 9 and suit index
    // 2, giving 10 * 10 + 3 = 103, and AH gives 11.
    return static_cast<int>(found - ranks.begin() + 1) * 10 + static_cast<int>(suit) + 1;
}

std::optional<int> BallOf(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up by the number, so 12x is refused although it starts with a
    // valid ball.
    if (error != std::errc() || end != word.data() + word.size() ||
        number < BingoTime::BallCaller::firstBall || number > BingoTime::BallCaller::lastBall) {
        return std::nullopt;
    }
    return number;
}

// The words read one by one, each to a distinct value; what is wrong with the first bad word.
using Reader = std::optional<int> (*)(std::string_view);
// Returns nothing when the words are good, otherwise the message for the script's author. An empty
// list counts as an error and is answered with the usage.
std::optional<std::string> CheckDistinct(const Words& words, Reader read, const std::string& usage,
                                         const std::string& kind) {
    if (words.empty()) {
        return "expected: " + usage;
    }
    std::set<int> seen;
    for (const std::string& word : words) {
        const auto value = read(word);
        if (!value) {
            return engine::LogExcerpt(word) + " is not " + kind;
        }
        // Values are compared, not spellings, so 7 and 07 count as the same ball.
        if (!seen.insert(*value).second) {
            return engine::LogExcerpt(word) + " is given twice";
        }
    }
    return std::nullopt;
}

// Precondition: every word has passed CheckDistinct with the same reader, because an empty reading
// is dereferenced here.
std::vector<int> ReadAll(const Words& words, Reader read) {
    std::vector<int> values;
    for (const std::string& word : words) {
        values.push_back(*read(word));
    }
    return values;
}

// Gives null both when there is no instance and when its owner is inactive in the hierarchy, so
// callers need a single test.
template <class Screen> Screen* Shown(const engine::Ref<Screen>& instance) {
    Screen* screen = instance.Get();
    return screen != nullptr && screen->Owner().ActiveInHierarchy() ? screen : nullptr;
}

engine::StepResult FixDeal(const Words& words) {
    std::vector<int> cards = ReadAll(words, PokerNumberOf);
    if (GamePanel* table = Shown(GamePanel::instance)) {
        table->Round().nextDealOrder = std::move(cards);
        return engine::StepResult::Pass();
    }
    // The cards are still intact here, since the branch above returns right after moving them.
    // This screen may be on show without rules, which counts as no poker screen.
    if (VideoPukerGameMainUICtrl* older = Shown(VideoPukerGameMainUICtrl::instance);
        older && older->Rules()) {
        older->Rules()->nextDealOrder = std::move(cards);
        return engine::StepResult::Pass();
    }
    return engine::StepResult::Fail("no poker screen is open");
}

engine::StepResult FixCalls(const Words& words) {
    BingoTime::BingoGameUiCtrl* round = Shown(BingoTime::BingoGameUiCtrl::instance);
    if (round == nullptr) {
        return engine::StepResult::Fail("no bingo round is open");
    }
    if (!round->FixNextCalls(ReadAll(words, BallOf))) {
        return engine::StepResult::Fail("the round has planned its calls already; fix them before it starts");
    }
    return engine::StepResult::Pass();
}

} // namespace

void AddGameScriptSteps(engine::ScriptExtensions& steps) {
    steps.Add(
        "fix-deal",
        [](const Words& words) { return CheckDistinct(words, PokerNumberOf, "fix-deal CARD...", "a card"); },
        FixDeal);
    steps.Add(
        "fix-calls",
        [](const Words& words) {
            return CheckDistinct(words, BallOf, "fix-calls NUMBER...", "a ball from 1 to 75");
        },
        FixCalls);
}
