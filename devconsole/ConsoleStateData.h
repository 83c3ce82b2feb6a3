#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace vantor::devconsole {

/// The console's own small state in the device's key-value store, every key under "Vantor.DevConsole.". A bool is
/// one integer (1 or 0, read as true above 0); a vector is two floats under the key plus ".x" and ".y", and an
/// absent vector is neither. Without a store, reads give the defaults and writes do nothing. Main thread only.
class ConsoleStateData {
public:
    ConsoleStateData() = delete;

    static constexpr std::string_view KeyPrefix = "Vantor.DevConsole.";

    static std::string GetFullQualifiedKey(std::string_view key);
    /// The stored bool, or `defaultValue` when none is stored.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    /// The stored vector; none unless both components are stored.
    static std::optional<engine::Vector2> GetVector2(std::string_view key);
    static engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue);
    /// Stores `value`; none deletes both components.
    static void SetVector2(std::string_view key, std::optional<engine::Vector2> value);
};

} // namespace vantor::devconsole
