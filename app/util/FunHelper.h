#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

// Loops over ranges, folds, and calls that turn an error into a handler call and a fallback value.
class FunHelper final {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    FunHelper() = delete;

    // The class-wide handler for safe calls whose caller gives none; unset, so such errors are dropped.
    static inline ErrorHandler ExceptionHander;
    // A handler that drops the error, for callers that say so.
    static inline const ErrorHandler Ignore = [](const std::exception&) {};

    // f(), returning its value if it has one.
    template <std::invocable F> static decltype(auto) Do(F&& f) { return f(); }

    // action(0) … action(times − 1); a function with a value gives the list of its values.
    template <std::invocable<int> F> static auto Do(F&& f, int times) {
        using Result = std::invoke_result_t<F&, int>;
        if constexpr (std::is_void_v<Result>) {
            for (int i = 0; i < times; ++i) {
                f(i);
            }
        } else {
            std::vector<std::decay_t<Result>> values;
            for (int i = 0; i < times; ++i) {
                values.push_back(f(i));
            }
            return values;
        }
    }

    // Every integer from start to end, both included, stepping toward end. A function returning
    // bool stops at its first false and tells whether end was reached.
    template <std::invocable<int> F> static auto Do(int start, int end, F&& f) {
        const int step = start <= end ? 1 : -1;
        for (int i = start;; i += step) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, int>, bool>) {
                if (!f(i)) {
                    return false;
                }
                if (i == end) {
                    return true;
                }
            } else {
                f(i);
                if (i == end) {
                    return;
                }
            }
        }
    }

    // start, start ± step, … while the distance left to end is at least `step`. A step that is
    // not positive would never get there, so it calls nothing.
    template <std::invocable<int> F> static void Do(int start, int end, int step, F&& action);

    // The two ranges nested, the second inside; the bool form stops at the first false.
    template <std::invocable<int, int> F> static auto Do(int start1, int end1, int start2, int end2, F&& f) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, int, int>, bool>) {
            return Do(start1, end1, [&](int i) { return Do(start2, end2, [&](int j) { return f(i, j); }); });
        } else {
            Do(start1, end1, [&](int i) { Do(start2, end2, [&](int j) { f(i, j); }); });
        }
    }

    // The fold def = f(def, i) over 0 … times − 1.
    template <class T, std::invocable<T, int> F> static T Do(F&& f, int times, T def) {
        for (int i = 0; i < times; ++i) {
            def = f(std::move(def), i);
        }
        return def;
    }
    // The fold over start … end, both included.
    template <class T, std::invocable<T, int> F> static T Do(int start, int end, F&& f, T def) {
        Do(start, end, [&](int i) { def = f(std::move(def), i); });
        return def;
    }

    // Calls the function with the arguments and gives its value. When the function is unset,
    // or raises an error, the value is `def` (the type's zero without one); the error goes to
    // the handler, else to ExceptionHander. The last argument is always the handler; a value
    // between the function's arguments and the handler is `def`.
    template <class R, class... Args, class... Rest>
    static R SafeInvoke(const std::function<R(Args...)>& f, Rest&&... rest) {
        constexpr std::size_t arity = sizeof...(Args);
        static_assert(sizeof...(Rest) == arity + 1 || (!std::is_void_v<R> && sizeof...(Rest) == arity + 2),
                      "SafeInvoke takes the function's arguments, optionally def, then the handler");
        auto packed = std::forward_as_tuple(std::forward<Rest>(rest)...);
        const ErrorHandler& handler = std::get<sizeof...(Rest) - 1>(packed);
        if constexpr (sizeof...(Rest) == arity + 2) {
            return Call(f, handler, static_cast<R>(std::get<arity>(packed)), packed,
                        std::make_index_sequence<arity>());
        } else if constexpr (std::is_void_v<R>) {
            Call(f, handler, packed, std::make_index_sequence<arity>());
        } else {
            return Call(f, handler, R{}, packed, std::make_index_sequence<arity>());
        }
    }

    static void Try(const std::function<void()>& action, const ErrorHandler& handler) {
        SafeInvoke(action, handler);
    }
    // The type's zero when f is unset; `def` after an error.
    template <class R> static R Try(const std::function<R()>& f, R def, const ErrorHandler& handler) {
        return f ? SafeInvoke(f, std::move(def), handler) : R{};
    }

    // Hands the error to the caller's handler when set, else to the default one when set.
    static void DoHasException(const std::exception& e, const ErrorHandler& defaultHander,
                               const ErrorHandler& selfHander) {
        if (selfHander) {
            selfHander(e);
        } else if (defaultHander) {
            defaultHander(e);
        } else {
            spdlog::warn("A safe call failed and nothing handles it: {}", e.what());
        }
    }

private:
    // Runs `call`; an error goes to the handler. False when one was raised.
    template <class F> static bool Guarded(F&& call, const ErrorHandler& handler) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            DoHasException(e, ExceptionHander, handler);
        } catch (...) {
            DoHasException(std::runtime_error("an error that is not a std::exception"), ExceptionHander,
                           handler);
        }
        return false;
    }

    template <class R, class... Args, class Tuple, std::size_t... I>
    static R Call(const std::function<R(Args...)>& f, const ErrorHandler& handler, R def, Tuple& packed,
                  std::index_sequence<I...>) {
        if (!f) {
            return def;
        }
        R result = def;
        Guarded([&] { result = f(std::get<I>(packed)...); }, handler);
        return result;
    }
    template <class... Args, class Tuple, std::size_t... I>
    static void Call(const std::function<void(Args...)>& f, const ErrorHandler& handler, Tuple& packed,
                     std::index_sequence<I...>) {
        if (f) {
            Guarded([&] { f(std::get<I>(packed)...); }, handler);
        }
    }
};

template <std::invocable<int> F> void FunHelper::Do(int start, int end, int step, F&& action) {
    if (step <= 0) {
        return;
    }
    // 64 bits, so a step near the end of the int range cannot wrap around.
    const std::int64_t direction = start <= end ? 1 : -1;
    for (std::int64_t i = start; (end - i) * direction >= step; i += direction * step) {
        action(static_cast<int>(i));
    }
}
