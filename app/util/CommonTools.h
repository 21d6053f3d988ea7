#pragma once

#include "app/data/TimeHelper.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

// Small list, date, version and interpolation helpers shared by every part of the game.
// Lists are passed by reference, so an absent list cannot reach them; a result that may be
// absent is an optional.
class CommonTools final {
public:
    CommonTools() = delete;

    // Shuffles the positions from `s` on, uniformly (Fisher-Yates); the ones before `s` keep
    // their elements, and an `s` at or past the end changes nothing.
    template <std::ranges::random_access_range List> static void RandomConfuseList(List&& list, int s) {
        engine::Random::Default().Shuffle(list, static_cast<std::size_t>(std::max(s, 0)));
    }
    template <class T> static std::vector<T> GetRandomConfuseList(std::vector<T> list, int s) {
        RandomConfuseList(list, s);
        return list;
    }

    // Exchanges two positions; nothing happens for equal, negative or out-of-range positions.
    template <std::ranges::random_access_range List> static void Swap(List&& list, int a, int b) {
        const auto size = static_cast<std::ptrdiff_t>(std::ranges::size(list));
        if (a < 0 || b < 0 || a == b || a >= size || b >= size) {
            return;
        }
        std::ranges::iter_swap(std::ranges::begin(list) + a, std::ranges::begin(list) + b);
    }
    template <class T> static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Removes every element equal to one of `other`, filling the gaps from the tail, so the kept
    // elements may change order (1 2 3 4 5 without 2 and 4 gives 1 5 3).
    template <class T, std::ranges::input_range Other>
    static void ExceptList(std::vector<T>& list, const Other& other) {
        // A copy first, so a list can be cleared against itself.
        const std::vector<T> removed(std::ranges::begin(other), std::ranges::end(other));
        RemoveByTailSwap(
            list, [&removed](const T& item) { return std::ranges::find(removed, item) != removed.end(); });
    }
    // Removes later duplicates by tail swaps; the first of every value keeps its place.
    template <class T> static void DistinctList(std::vector<T>& list) {
        DistinctByTailSwap(list, std::equal_to<>());
    }
    // True when some element of b equals an element of a.
    template <std::ranges::input_range A, std::ranges::input_range B>
    static bool IntersectAB(const A& a, const B& b) {
        return std::ranges::any_of(
            b, [&a](const auto& item) { return std::ranges::find(a, item) != std::ranges::end(a); });
    }

    // All inner arrays in order; empty when there is none.
    template <class T>
    static std::optional<std::vector<T>> Combine(const std::vector<std::vector<T>>& arrays) {
        if (arrays.empty()) {
            return std::nullopt;
        }
        std::vector<T> combined;
        for (const auto& inner : arrays) {
            combined.insert(combined.end(), inner.begin(), inner.end());
        }
        return combined;
    }

    // Equal, or equivalent through the map from an element to its list of equivalents.
    template <class T, class Map> static bool IsSuperEqual(const T& a, const T& b, const Map& map) {
        if (a == b) {
            return true;
        }
        const auto* listOfA = Find(map, a);
        const auto* listOfB = Find(map, b);
        if ((listOfA != nullptr && Contains(*listOfA, b)) || (listOfB != nullptr && Contains(*listOfB, a))) {
            return true;
        }
        return listOfA != nullptr && listOfB != nullptr && IntersectAB(*listOfA, *listOfB);
    }
    template <class T, class Map> static bool IsSuperEqualAngle(const T& t, const T& nt, const Map& map) {
        const auto* list = Find(map, t);
        return t == nt || (list != nullptr && Contains(*list, nt));
    }

    // Splits `sum` into `c` random parts between `min` and `max` (-1: up to `sum`); empty when it
    // cannot be done.
    static std::optional<std::vector<int>> RandomAlloc(int sum, int c, int max, int min);
    // `c` distinct integers of [min, max) in random order.
    static std::optional<std::vector<int>> RandomCreateIndex(int c, int min, int max);

    template <class T> static bool IsBetween(const T& s, const T& mi, const T& ma) {
        return mi <= s && s <= ma;
    }

    static bool IsSameDay(TimeHelper::Moment t1, TimeHelper::Moment t2);
    // Whole days from t1's date to t2's date; the times of day do not count.
    static int GetIntervalDay(TimeHelper::Moment t1, TimeHelper::Moment t2);
    // The moment the text names, or the earliest moment when it names none.
    static TimeHelper::Moment ParseDateTime(std::string_view text);

    // The first `length` numbers of a dotted version; missing or non-numeric parts are 0.
    static std::optional<std::vector<int>> VesrionCode(std::string_view text, int length);
    // Whether the server's version is newer than the local one, over major, minor and patch.
    static bool NeedUpdate(std::string_view local, std::string_view server);
    // Replaces every "\uXXXX" escape by its character.
    static std::string Unicode2String(std::string_view text);

    // a for n <= 0, b for n >= 1, else the point between; the integer forms cut toward zero.
    static double LerpDouble(double a, double b, double n);
    static std::int64_t LerpLong(std::int64_t a, std::int64_t b, double n);
    static int LerpInt(int a, int b, double n);

private:
    friend class SomeExtend;

    template <class Map, class T> static const auto* Find(const Map& map, const T& key) {
        const auto found = map.find(key);
        return found != map.end() ? &found->second : nullptr;
    }
    template <class List, class T> static bool Contains(const List& list, const T& item) {
        return std::ranges::find(list, item) != std::ranges::end(list);
    }

    template <class T> static void SwapApart(std::vector<T>& list, std::size_t a, std::size_t b) {
        if (a != b) {
            std::swap(list[a], list[b]);
        }
    }
    // Walks the list; an element to remove changes places with the last kept one and its new
    // occupant is looked at again. The removed ones end up at the tail and go in one step.
    template <class T, class Remove> static void RemoveByTailSwap(std::vector<T>& list, Remove&& remove) {
        std::size_t kept = list.size();
        for (std::size_t p = 0; p < kept;) {
            if (remove(list[p])) {
                SwapApart(list, p, --kept);
            } else {
                ++p;
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    }
    template <class T, class Same> static void DistinctByTailSwap(std::vector<T>& list, Same&& same) {
        std::size_t kept = list.size();
        for (std::size_t p = 0; p + 1 < kept; ++p) {
            for (std::size_t q = p + 1; q < kept;) {
                if (same(list[p], list[q])) {
                    SwapApart(list, q, --kept);
                } else {
                    ++q;
                }
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    }
};
