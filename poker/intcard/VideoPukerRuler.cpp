/*
 * Turns the text of a rules configuration into checked per-level records, refusing a faulty entry
 * as a whole. ReadAll parses the text and hands each element of its "levels" list to Read, which
 * lets ReadEntry convert the fields and compare them with one another. The helpers report the
 * first problem they meet by throwing a Fault, and Read turns that into a log line and an empty
 * result. One bad entry therefore costs its own level and leaves the others standing.
 */
#include "poker/intcard/VideoPukerRuler.h"

#include "poker/intcard/VideoPukerRewardManarger.h"
#include "poker/rules/GameDefine.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr int AceRank = 1;
constexpr int KingRank = 13;
constexpr int JokerCode = 152;
constexpr int FirstWildDeuce = 161;
constexpr int LastWildDeuce = 164;

// Deeper than any rules file nests; deeper text is refused, so that nothing below (copies,
// comparisons) walks a value recursively past the stack.
constexpr int maxDepth = 512;

// Why an entry is refused; the reader logs it with the level.
struct Fault {
    std::string why;
};

// A value as a fault names it: a number or flag as written, anything else by its kind, so that
// a long text or a large list neither floods the log nor is walked.
std::string Shown(const nlohmann::json& value) {
    if (value.is_number() || value.is_boolean() || value.is_null()) {
        return value.dump();
    }
    return value.is_string() ? "a text" : value.is_array() ? "a list" : "a table";
}

// The result refers into the entry, so the entry must outlive it. A missing key throws here, which
// lets callers use the value without testing for it.
const nlohmann::json& Key(const nlohmann::json& entry, const char* key) {
    if (!entry.contains(key)) {
        throw Fault{std::string("lacks \"") + key + "\""};
    }
    return entry.at(key);
}

const nlohmann::json& ListAt(const nlohmann::json& entry, const char* key) {
    const auto& list = Key(entry, key);
    if (!list.is_array()) {
        throw Fault{std::string("\"") + key + "\" is not a list"};
    }
    return list;
}

// Both bounds are inclusive. A JSON 5.0 is a floating number and is refused even though its value
// is whole. High must not be negative, because it is compared as an unsigned number before the
// signed range test.
std::int64_t WholeNumber(const nlohmann::json& value, const char* key, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) {
        throw Fault{std::string("\"") + key + "\" holds " + Shown(value) + ", not a whole number"};
    }
    // Unsigned JSON numbers above the signed range read as out of range, not wrapped.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
        throw Fault{std::string("\"") + key + "\" holds " + Shown(value) + ", out of range"};
    }
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) {
        throw Fault{std::string("\"") + key + "\" holds " + Shown(value) + ", out of range"};
    }
    return number;
}

// One bad element refuses the whole list. The cast loses nothing as long as low and high fit
// Number, as the bounds passed by ReadEntry do.
template <typename Number>
std::vector<Number> Numbers(const nlohmann::json& entry, const char* key, std::int64_t low,
                            std::int64_t high) {
    std::vector<Number> numbers;
    for (const auto& value : ListAt(entry, key)) {
        numbers.push_back(static_cast<Number>(WholeNumber(value, key, low, high)));
    }
    return numbers;
}

std::string Text(const nlohmann::json& value, const char* key) {
    if (!value.is_string()) {
        throw Fault{std::string("\"") + key + "\" holds " + Shown(value) + ", not a text"};
    }
    return value.get<std::string>();
}

std::vector<std::string> Texts(const nlohmann::json& entry, const char* key) {
    std::vector<std::string> texts;
    for (const auto& value : ListAt(entry, key)) {
        texts.push_back(Text(value, key));
    }
    return texts;
}

std::vector<float> Chances(const nlohmann::json& entry, const char* key) {
    std::vector<float> chances;
    for (const auto& value : ListAt(entry, key)) {
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > 1) {
            throw Fault{std::string("\"") + key + "\" holds " + Shown(value) + ", not a chance from 0 to 1"};
        }
        chances.push_back(value.get<float>());
    }
    return chances;
}

bool IsWildCode(int code) {
    return code == JokerCode || (code >= FirstWildDeuce && code <= LastWildDeuce);
}

// Fields are converted first and compared with each other afterwards, so the later checks can rely
// on each value being in range.
VideoPukerRuler ReadEntry(const nlohmann::json& entry) {
    VideoPukerRuler ruler;
    ruler.level = static_cast<int>(WholeNumber(Key(entry, "level"), "level", 1, GameDefine::NowLevelCount));
    // The bound keeps five times the pay within 32 bits: the largest accepted pay, 429496729,
    // gives 2147483645.
    ruler.times = Numbers<int>(entry, "times", 0, VideoPukerRuler::MaxPay);
    ruler.specil5times = Numbers<int>(entry, "specil5times", 0, VideoPukerRuler::MaxFiveCoinPay);
    ruler.timesname = Texts(entry, "timesname");
    ruler.yazhulevel = Numbers<std::int64_t>(entry, "yazhulevel", 1, VideoPukerRuler::MaxBetAmount);
    ruler.jacksbetter = Numbers<int>(entry, "jacksbetter", AceRank, KingRank);
    // This range is a first sieve; a code such as 40 passes it and is refused by the IsWildCode
    // test further down.
    ruler.tingyong = Numbers<int>(entry, "tingyong", 0, LastWildDeuce);
    ruler.ratety = Chances(entry, "ratety");
    ruler.rewardmeth_name = Text(Key(entry, "rewardmeth_name"), "rewardmeth_name");
    ruler.levelname = Text(Key(entry, "levelname"), "levelname");
    // A deep copy, so the record stays valid after the parsed document is gone.
    ruler.source = std::make_shared<const nlohmann::json>(entry);

    // The three lists are parallel, one element per paytable row, so 9 pays with 8 names would
    // leave a row without its name.
    if (ruler.times.empty() || ruler.times.size() != ruler.specil5times.size() ||
        ruler.times.size() != ruler.timesname.size()) {
        throw Fault{"has pay, five-coin pay and row-name lists of lengths " +
                    std::to_string(ruler.times.size()) + ", " + std::to_string(ruler.specil5times.size()) +
                    " and " + std::to_string(ruler.timesname.size())};
    }
    if (ruler.yazhulevel.empty()) {
        throw Fault{"offers no bet amount"};
    }
    if (!std::ranges::all_of(ruler.tingyong, IsWildCode)) {
        throw Fault{"names a wild code other than the Joker (152) and the wild deuces (161 to 164)"};
    }
    if (std::set<int>(ruler.tingyong.begin(), ruler.tingyong.end()).size() != ruler.tingyong.size()) {
        throw Fault{"names a wild code twice"};
    }
    // Chance i belongs to wild code i. Two empty lists match, which is how a level without wild
    // cards passes.
    if (ruler.ratety.size() != ruler.tingyong.size()) {
        throw Fault{"has a wild chance list unlike its wild list"};
    }
    if (!VideoPukerRewardManarger::HasRule(ruler.rewardmeth_name)) {
        throw Fault{"names the unknown rule \"" + ruler.rewardmeth_name + "\""};
    }
    return ruler;
}

} // namespace

std::optional<VideoPukerRuler> VideoPukerRuler::Read(const nlohmann::json& entry) {
    // Taken before the conversion so that the log can name the level even when another field is at
    // fault; an entry without one shows as "?".
    const std::string level =
        entry.is_object() && entry.contains("level") ? Shown(entry.at("level")) : std::string("?");
    if (!entry.is_object()) {
        spdlog::error("A poker rules entry is not a table; it is left out");
        return std::nullopt;
    }
    try {
        return ReadEntry(entry);
    } catch (const Fault& fault) {
        spdlog::error("The poker rules of level {} {}; the level stays unconfigured", level, fault.why);
    }
    return std::nullopt;
}

std::vector<VideoPukerRuler> VideoPukerRuler::ReadAll(const std::string& text) {
    bool tooDeep = false;
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value. The callback keeps everything by returning true and records excess depth in a flag
    // that stays set.
    const auto document = nlohmann::json::parse(
        text,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            tooDeep = tooDeep || depth > maxDepth;
            return true;
        },
        false);
    if (tooDeep) {
        spdlog::error("The poker rules configuration nests deeper than {}; no level is configured", maxDepth);
        return {};
    }
    if (document.is_discarded() || !document.is_object() || !document.contains("levels") ||
        !document.at("levels").is_array()) {
        spdlog::error("The poker rules configuration is not a table with a \"levels\" list; no level is "
                      "configured");
        return {};
    }
    std::vector<VideoPukerRuler> rulers;
    std::set<int> seen;
    for (const auto& entry : document.at("levels")) {
        auto ruler = Read(entry);
        if (!ruler) {
            continue;
        }
        // Levels enter this set after their entry was accepted. If the first entry for level 3 is
        // faulty and a second is sound, the second is kept and not reported as a repeat.
        if (!seen.insert(ruler->level).second) {
            spdlog::error("The poker rules name level {} twice; the first entry stands", ruler->level);
            continue;
        }
        rulers.push_back(std::move(*ruler));
    }
    return rulers;
}
