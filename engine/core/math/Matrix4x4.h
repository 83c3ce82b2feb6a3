#pragma once

namespace engine {

/// A 4x4 matrix stored column by column (m[column * 4 + row]); transforms column vectors.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    static constexpr Matrix4x4 Identity() { return {}; }
};

} // namespace engine
