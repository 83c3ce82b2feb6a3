#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine {

/// A text that should have been a GUID was not one.
class GuidFormatError : public Error {
public:
    using Error::Error;
};

/// A 128-bit identifier, kept as its 16 bytes in the order its text shows them; ordered and hashed by those bytes.
/// The default value is `Empty` (all zero).
class Guid {
public:
    /// Length of the text form 8-4-4-4-12.
    static constexpr std::size_t TextLength = 36;

    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    static constexpr Guid Empty() { return {}; }
    constexpr bool IsEmpty() const { return *this == Guid{}; }
    constexpr const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

    /// A fresh random (version 4) GUID from the GUID stream. The stream is seeded from the system at start, so runs
    /// differ, until `SetSeed` makes it repeat. Main thread only.
    static Guid NewGuid();
    /// Restarts the GUID stream so that the same seed gives the same GUIDs (the driver's reproducible runs).
    static void SetSeed(std::uint32_t seed);

    /// The lower-case 8-4-4-4-12 form, such as "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;
    /// Writes the same 36 characters into `out` (no terminator), for callers that must not allocate.
    void ToChars(char (&out)[TextLength]) const;

    /// Reads the 8-4-4-4-12 form (either case, optionally in braces) or the 32 digits alone; none otherwise.
    static std::optional<Guid> TryParse(std::string_view text);
    /// As `TryParse`; a text that is not a GUID raises `GuidFormatError`.
    static Guid Parse(std::string_view text);

    constexpr auto operator<=>(const Guid&) const = default;
    constexpr bool operator==(const Guid&) const = default;

    /// A hash of all 128 bits, the same on every platform.
    std::size_t Hash() const;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept { return guid.Hash(); }
};
