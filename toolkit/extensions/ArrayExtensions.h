#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace zorn::extensions {

/// Operations on lists and arrays. Random draws come from the engine's global stream.
class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    /// Sets element i to `with(i)` for i = 0 .. size - 1, in order; returns the same list.
    template <class List, class F>
    static List& FillWith(List& list, F&& with) {
        for (std::size_t i = 0; i < std::size(list); ++i) {
            list[i] = with(static_cast<int>(i));
        }
        return list;
    }

    /// Calls `action` on every element in order; nothing when the sequence is null or the action empty.
    template <class Sequence, class F>
    static void ForEach(Sequence* sequence, F&& action) {
        if (sequence == nullptr || !IsCallable(action)) {
            return;
        }
        for (auto& element : *sequence) {
            action(element);
        }
    }

    /// The element at an integer draw in [0, size); `engine::ArgumentOutOfRangeError` for an empty list.
    template <class List>
    static auto& GetRandom(List& list) {
        int index = 0;
        return GetRandom(list, index);
    }
    /// The same, giving the drawn index.
    template <class List>
    static auto& GetRandom(List& list, int& index) {
        if (std::size(list) == 0) {
            throw engine::ArgumentOutOfRangeError("The list is empty.");
        }
        index = engine::Random::Range(0, static_cast<int>(std::size(list)));
        return list[static_cast<std::size_t>(index)];
    }

    /// Shuffles in place from the end: for n from the size down to 2, swaps element n - 1 with the one at a draw in
    /// [0, n). Lists of 0 or 1 element are left alone and draw nothing.
    template <class List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(std::size(list));
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    template <class F>
    static bool IsCallable(const F& action) {
        if constexpr (requires { static_cast<bool>(action); }) {
            return static_cast<bool>(action);
        } else {
            return true;
        }
    }
};

} // namespace zorn::extensions
