#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// A pair of amounts that rewards and bonuses are counted in: gems and stars. A small value: reading one from JSON
/// replaces it whole, and a missing amount reads as 0.
class LevelReward {
public:
    /// Stored as "_gems" and "_stars".
    static void Describe(engine::TypeBuilder<LevelReward>& type);

    constexpr LevelReward() = default;
    constexpr LevelReward(int gems, int stars) : _gems(gems), _stars(stars) {}

    /// The empty reward (0, 0).
    static constexpr LevelReward None() { return {}; }

    constexpr int Gems() const { return _gems; }
    constexpr int Stars() const { return _stars; }

    /// Adds amount by amount.
    constexpr LevelReward operator+(const LevelReward& other) const {
        return {_gems + other._gems, _stars + other._stars};
    }
    constexpr bool operator==(const LevelReward&) const = default;

private:
    int _gems = 0;
    int _stars = 0;
};

} // namespace stowly
