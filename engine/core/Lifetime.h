#pragma once

#include <cstdint>

namespace engine {

/// The identity of something that can die while others still hold on to it. Embedding a `Lifetime` gives its owner a
/// slot in one process-wide table; `Ref` and event subscriptions remember the slot and its generation, and read the
/// owner as gone once the generation moved on. The table is touched by the main thread only.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends the owner's life early (before its destructor runs); every `Ref` to it reads false from now on.
    void End();

    bool IsAlive() const;
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

    /// Whether the owner that had `slot` at `generation` is still alive.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

    /// Slots in use; for statistics and leak tests.
    static std::size_t LiveCount();

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
};

/// A copyable pair (slot, generation) naming one life; false once that life ended or when empty.
struct LifetimeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 never names a life

    LifetimeId() = default;
    explicit LifetimeId(const Lifetime& lifetime) : slot(lifetime.Slot()), generation(lifetime.Generation()) {}

    bool IsAlive() const { return generation != 0 && Lifetime::IsAlive(slot, generation); }
    bool operator==(const LifetimeId&) const = default;
};

} // namespace engine
