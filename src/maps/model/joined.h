#pragma once
// Tables made of other tables, at compile time: a game whose window begins with another game's
// rows takes them from there instead of a copy.

#include <array>
#include <cstddef>

namespace maps {

template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> Joined(const std::array<T, N>& first,
                                      const std::array<T, M>& second) {
    std::array<T, N + M> all{};
    for (std::size_t i = 0; i < N; ++i)
        all[i] = first[i];
    for (std::size_t i = 0; i < M; ++i)
        all[N + i] = second[i];
    return all;
}

}  // namespace maps
