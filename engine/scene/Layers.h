#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The 32 object layers and their names. "Default" (0) and "UI" (5) are built in; the game names the others at
/// start-up. Physics masks and camera culling select layers by bit (`1 << layer`). Main thread only.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int UILayer = 5;

    /// Names layer `index` (0 to 31, else `ArgumentOutOfRangeError`); an empty name frees it. Renaming a built-in
    /// layer, or giving a name that another layer already carries, throws `InvalidOperationError`.
    static void Define(int index, std::string_view name);
    /// The index of the layer of that name, or -1 when no layer carries it.
    static int NameToLayer(std::string_view name);
    /// The name of layer `index`; empty for an unnamed layer or an index outside 0 to 31.
    static const std::string& LayerToName(int index);

    /// The mask with the bit of every named layer set; names that no layer carries add nothing.
    template <class... Names>
    static std::uint32_t Mask(const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
        std::uint32_t mask = 0;
        for (std::string_view name : list) {
            mask |= Bit(NameToLayer(name));
        }
        return mask;
    }

    /// `1 << layer`, or 0 for -1 and other indices outside 0 to 31.
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < Count ? std::uint32_t{1} << layer : 0;
    }
};

} // namespace engine
