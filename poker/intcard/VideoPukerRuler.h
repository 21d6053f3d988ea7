#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The checked configuration of one level of the older video poker screens: its paytable rows (pay per
// coin, five-coin pay and name of each row, row 1 first), the bet amounts offered, the rule that turns a
// hand into a row, the wild codes and the ranks whose pair qualifies. The configuration is a file the
// game ships, so an entry is taken only whole and sound; anything else leaves its level unconfigured.
struct VideoPukerRuler final {
    // A one-coin pay times five coins, and a five-coin pay, must fit 32 bits; sums are 64-bit.
    static constexpr std::int64_t MaxPay = 2147483647 / 5;
    static constexpr std::int64_t MaxFiveCoinPay = 2147483647;
    // Configured bet amounts are quarters of the amounts offered, in cents.
    static constexpr std::int64_t BetAmountScale = 4;
    static constexpr std::int64_t MaxBetAmount = 1'000'000'000'000;

    int level = 0;
    std::vector<int> times;
    std::vector<int> specil5times;
    std::vector<std::string> timesname;
    // As configured; the bet picker offers each times BetAmountScale.
    std::vector<std::int64_t> yazhulevel;
    std::vector<int> jacksbetter;
    std::vector<int> tingyong;
    std::vector<float> ratety;
    std::string rewardmeth_name;
    std::string levelname;
    // The entry as it stands in the file, shared by the copies of this configuration.
    std::shared_ptr<const nlohmann::json> source;

    // The entry's level configuration, or none with a log line that names the level and the fault.
    static std::optional<VideoPukerRuler> Read(const nlohmann::json& entry);
    // Every sound entry of a configuration text, keyed by level; a broken text gives none, logged.
    static std::vector<VideoPukerRuler> ReadAll(const std::string& text);
};
