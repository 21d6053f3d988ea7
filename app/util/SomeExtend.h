#pragma once

#include "app/data/TimeHelper.h"
#include "app/util/CommonTools.h"
#include "engine/callback/Callback.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// List operations, null-safe callback calls, a weighted pick and week bounds. Lists are passed
// by reference, so an absent list cannot reach them; a result that may be absent is an optional.
class SomeExtend final {
    template <class T> struct IsVectorType : std::false_type {};
    template <class T, class A> struct IsVectorType<std::vector<T, A>> : std::true_type {};
    template <class T> static constexpr bool IsVector = IsVectorType<std::remove_cvref_t<T>>::value;
    template <class Range> using Element = std::ranges::range_value_t<Range>;

public:
    SomeExtend() = delete;

    // Calls the callback with the arguments when it is set (and its owner lives).
    template <class... Args, class... Passed>
    static void MyInvoke(const engine::Callback<Args...>& callback, Passed&&... args) {
        callback.Invoke(std::forward<Passed>(args)...);
    }
    template <class R, class... Args, class... Passed>
    static void MyInvoke(const std::function<R(Args...)>& callback, Passed&&... args) {
        if (callback) {
            callback(std::forward<Passed>(args)...);
        }
    }

    template <std::ranges::range List> static bool IsEmpty(const List& list) {
        return std::ranges::empty(list);
    }
    template <std::ranges::range List> static bool IsEmpty(const std::optional<List>& list) {
        return !list || std::ranges::empty(*list);
    }

    // Removes each later element for which same(earlier, later) holds, by tail swaps.
    template <class T, class Same> static void DistinctList(std::vector<T>& list, Same&& same) {
        CommonTools::DistinctByTailSwap(list, std::forward<Same>(same));
    }

    // Removal by tail swaps (the kept order may change).
    template <class T, std::ranges::input_range Other>
    static void ExceptList_NSO(std::vector<T>& list, const Other& other) {
        CommonTools::ExceptList(list, other);
    }
    template <std::ranges::input_range Array, std::ranges::input_range Other>
    static std::vector<Element<Array>> ExceptArray_NSO(const Array& array, const Other& other) {
        std::vector<Element<Array>> list(std::ranges::begin(array), std::ranges::end(array));
        CommonTools::ExceptList(list, other);
        return list;
    }
    // Removal that keeps the order of the kept elements.
    template <class T, std::ranges::input_range Other>
    static void ExceptList_SO(std::vector<T>& list, const Other& other) {
        const std::vector<T> removed(std::ranges::begin(other), std::ranges::end(other));
        std::erase_if(
            list, [&removed](const T& item) { return std::ranges::find(removed, item) != removed.end(); });
    }
    template <std::ranges::input_range Array, std::ranges::input_range Other>
    static std::vector<Element<Array>> ExceptArray_SO(const Array& array, const Other& other) {
        std::vector<Element<Array>> list(std::ranges::begin(array), std::ranges::end(array));
        ExceptList_SO(list, other);
        return list;
    }

    // Removes the elements for which f holds, by tail swaps.
    template <class T, class F> static void RemoveBy(std::vector<T>& list, F&& f) {
        CommonTools::RemoveByTailSwap(list, std::forward<F>(f));
    }
    // The array form leaves the array and returns the kept elements.
    template <std::ranges::input_range Array, class F>
    requires(!IsVector<Array>) static std::vector<Element<Array>> RemoveBy(const Array& array, F&& f) {
        std::vector<Element<Array>> list(std::ranges::begin(array), std::ranges::end(array));
        RemoveBy(list, std::forward<F>(f));
        return list;
    }

    // The elements by key, each key's in order; empty for an empty list.
    template <class T, class Key>
    static auto Gather(const std::vector<T>& list, Key&& key)
        -> std::optional<std::map<std::decay_t<std::invoke_result_t<Key&, const T&>>, std::vector<T>>> {
        if (list.empty()) {
            return std::nullopt;
        }
        std::map<std::decay_t<std::invoke_result_t<Key&, const T&>>, std::vector<T>> groups;
        for (const T& item : list) {
            groups[key(item)].push_back(item);
        }
        return groups;
    }

    // The elements for which f(index, element) holds; empty for an empty list.
    template <class T, class F>
    static std::optional<std::vector<T>> GetByCondition(const std::vector<T>& list, F&& f) {
        if (list.empty()) {
            return std::nullopt;
        }
        std::vector<T> found;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (f(static_cast<int>(i), list[i])) {
                found.push_back(list[i]);
            }
        }
        return found;
    }

    // The first `count` elements (all when there are fewer), taken out of the list when `delet`.
    template <class T>
    static std::optional<std::vector<T>> GetByCount(std::vector<T>& list, int count, bool delet) {
        if (list.empty()) {
            return std::nullopt;
        }
        const auto end = list.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(
                                            static_cast<std::size_t>(std::max(count, 0)), 0, list.size()));
        std::vector<T> taken(list.begin(), end);
        if (delet) {
            list.erase(list.begin(), end);
        }
        return taken;
    }

    template <std::ranges::input_range List, class F> static int GetCount(const List& list, F&& f) {
        return static_cast<int>(std::ranges::count_if(list, std::forward<F>(f)));
    }

    // The elements of b that match some element of a, in b's order.
    template <class T, class U, class Match>
    static std::vector<U> GetIntersectAB(const std::vector<T>& a, const std::vector<U>& b, Match&& match) {
        std::vector<U> found;
        std::ranges::copy_if(b, std::back_inserter(found), [&](const U& item) {
            return std::ranges::any_of(a, [&](const T& other) { return match(other, item); });
        });
        return found;
    }
    template <class T>
    static std::vector<T> GetIntersectAB(const std::vector<T>& a, const std::vector<T>& b) {
        return GetIntersectAB(a, b, std::equal_to<>());
    }

    // The items from position s to position e, both included; an end past the list stops at
    // its last item. Empty for e < s or an s outside the list.
    template <class T>
    static std::optional<std::vector<T>> GetRange(const std::vector<T>& list, int s, int e) {
        if (s < 0 || e < s || static_cast<std::size_t>(s) >= list.size()) {
            return std::nullopt;
        }
        const std::size_t last = std::min(static_cast<std::size_t>(e), list.size() - 1);
        return std::vector<T>(list.begin() + s, list.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }

    // Whether two positions hold equal elements, or elements for which same(first, second) holds.
    template <std::ranges::random_access_range List>
    requires(!std::convertible_to<const List&, std::string_view>) static bool HaveRepeat(const List& list) {
        return HaveRepeat(list, std::equal_to<>());
    }
    template <std::ranges::random_access_range List, class Same>
    static bool HaveRepeat(const List& list, Same&& same) {
        const auto size = std::ranges::size(list);
        const auto first = std::ranges::begin(list);
        for (std::size_t i = 0; i < size; ++i) {
            for (std::size_t j = i + 1; j < size; ++j) {
                if (same(first[static_cast<std::ptrdiff_t>(i)], first[static_cast<std::ptrdiff_t>(j)])) {
                    return true;
                }
            }
        }
        return false;
    }
    // Whether a character (a code point) occurs twice in the text.
    static bool HaveRepeat(std::string_view text);

    template <std::ranges::input_range A, std::ranges::input_range B>
    static bool IntersectAB(const A& a, const B& b) {
        return CommonTools::IntersectAB(a, b);
    }

    template <class T> static std::optional<T> Last(const std::vector<T>& list) {
        return list.empty() ? std::nullopt : std::optional<T>(list.back());
    }

    // Walks from the first element and takes every element for which IsChange(taken, element) holds.
    template <class T, class F> static std::optional<T> Max(const std::vector<T>& src, F&& IsChange) {
        if (src.empty()) {
            return std::nullopt;
        }
        T taken = src.front();
        for (std::size_t i = 1; i < src.size(); ++i) {
            if (IsChange(taken, src[i])) {
                taken = src[i];
            }
        }
        return taken;
    }

    template <class T> static std::vector<T> MyClone(const std::vector<T>& list) { return list; }
    template <class T, class F>
    static auto MyClone(const std::vector<T>& list, F&& map)
        -> std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> mapped;
        mapped.reserve(list.size());
        std::ranges::transform(list, std::back_inserter(mapped), map);
        return mapped;
    }
    template <class T, class F>
    static auto MyConvert(const std::vector<T>& list, F&& f)
        -> std::optional<std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>>> {
        if (list.empty()) {
            return std::nullopt;
        }
        return MyClone(list, std::forward<F>(f));
    }

    // In-place quick sort: the pivot is the rightmost element and every x with f(pivot, x)
    // goes to its left ([](int p, int x) { return x < p; } sorts upwards).
    template <class T, class F> static void MySort(std::vector<T>& list, F&& f) {
        if (!list.empty()) {
            QuickSort(list, 0, static_cast<int>(list.size()) - 1, f);
        }
    }
    template <class T, class F> static void QuickSort(std::vector<T>& list, int left, int right, F&& f) {
        if (left < 0 || right >= static_cast<int>(list.size())) {
            return;
        }
        // The smaller side recurses and the larger one loops, so the depth stays logarithmic.
        while (left < right) {
            const int middle = Partition(list, left, right, f);
            if (middle - left < right - middle) {
                QuickSort(list, left, middle - 1, f);
                left = middle + 1;
            } else {
                QuickSort(list, middle + 1, right, f);
                right = middle - 1;
            }
        }
    }
    template <class T, class F> static int Partition(std::vector<T>& list, int left, int right, F&& f) {
        const T pivot = list[static_cast<std::size_t>(right)];
        int store = left;
        for (int i = left; i < right; ++i) {
            if (f(pivot, list[static_cast<std::size_t>(i)])) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(store)]);
                ++store;
            }
        }
        std::swap(list[static_cast<std::size_t>(store)], list[static_cast<std::size_t>(right)]);
        return store;
    }

    // Calls the action for each element; an action that returns bool stops the walk after the
    // first element it returns false for.
    template <std::ranges::input_range List, class F> static void Operation(List&& list, F&& action) {
        for (auto&& item : list) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, decltype(item)>, bool>) {
                if (!action(item)) {
                    return;
                }
            } else {
                action(item);
            }
        }
    }

    template <class T> static std::optional<T> PopHead(std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        T head = std::move(list.front());
        list.erase(list.begin());
        return head;
    }
    template <class T> static std::optional<T> PopTail(std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        T tail = std::move(list.back());
        list.pop_back();
        return tail;
    }

    template <std::ranges::random_access_range List> static void RandomConfuse(List&& list, int s) {
        CommonTools::RandomConfuseList(list, s);
    }

    // One element at a uniform position, taken out when `isDelete`.
    template <class T, std::same_as<bool> B>
    static std::optional<T> RandomGet(std::vector<T>& list, B isDelete) {
        if (list.empty()) {
            return std::nullopt;
        }
        const auto index = static_cast<std::ptrdiff_t>(engine::Random::Default().Below(list.size()));
        T item = list[static_cast<std::size_t>(index)];
        if (isDelete) {
            list.erase(list.begin() + index);
        }
        return item;
    }
    // `c` elements of a shuffled copy; the whole array, unshuffled, when c reaches its length.
    template <std::ranges::random_access_range Array, std::integral C>
    requires(!std::same_as<C, bool>) static std::optional<std::vector<Element<Array>>> RandomGet(
        const Array& array, C c) {
        const auto size = std::ranges::size(array);
        if (c <= 0 || size == 0) {
            return std::nullopt;
        }
        std::vector<Element<Array>> copy(std::ranges::begin(array), std::ranges::end(array));
        if (static_cast<std::size_t>(c) >= size) {
            return copy;
        }
        CommonTools::RandomConfuseList(copy, 0);
        copy.resize(static_cast<std::size_t>(c));
        return copy;
    }

    // f(…f(f(zero, x0), x1)…).
    template <class T, class F> static T Sum(const std::vector<T>& list, F&& f) {
        T total{};
        for (const T& item : list) {
            total = f(total, item);
        }
        return total;
    }

    template <std::ranges::random_access_range List> static void Swap(List&& list, int a, int b) {
        CommonTools::Swap(list, a, b);
    }

    // A weighted pick: r is drawn from 0 to the sum of the weights, both ends possible, and the
    // first index whose running sum reaches r wins; 0 for no weights.
    static int RandomGetIndexByProbability(const std::vector<float>& p);

    // The last Sunday at 00:00:00, keeping the fraction of the second of `now`.
    static TimeHelper::Moment GetWeekStartTime(TimeHelper::Moment now);
    // 00:00 of the Sunday after now's week.
    static TimeHelper::Moment GetWeekEndTime(TimeHelper::Moment now);
};
