#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

// Operations on poker numbers (rank * 10 + suit code) and two small array helpers.
class PukerExtent final {
public:
    PukerExtent() = delete;

    static int GetPukerIndex(int a) { return a / 10; }
    static int GetPukerType(int a) { return a % 10; }
    // Same rank, or, when c is not -1, either code equals c.
    static bool IsPukerEquel(int a, int b, int c);
    // Same suit code; a Joker or wild deuce is never a suit partner.
    static bool IsPukerFlush(int a, int b);
    // Removes every entry of the same rank as `puker`, keeping the order of the rest.
    static void RemoveAtPuker(std::vector<int>& pukers, int puker);
    // The ranks of the entries; none for an empty array.
    static std::optional<std::vector<int>> ToPukerIndex(std::span<const int> pukers);

    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> ToList(const Range& array) {
        return {std::ranges::begin(array), std::ranges::end(array)};
    }

    // A copy of the array, each element passed through `map` when one is given.
    template <std::ranges::input_range Range, typename Map>
    static std::vector<std::ranges::range_value_t<Range>> MyClone(const Range& array, const Map& map) {
        std::vector<std::ranges::range_value_t<Range>> result;
        const bool hasMap = HasMap(map);
        for (const auto& element : array) {
            result.push_back(hasMap ? std::invoke(map, element) : element);
        }
        return result;
    }

    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> MyClone(const Range& array) {
        return ToList(array);
    }

private:
    template <typename Map> static bool HasMap(const Map& map) {
        if constexpr (std::is_constructible_v<bool, const Map&>) {
            return static_cast<bool>(map);
        } else {
            return true;
        }
    }
};
