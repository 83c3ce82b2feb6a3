#pragma once

#include <optional>

namespace stowly::home {

/// What one home action script remembers between runs. Each value is left out of the stored JSON while it is absent,
/// so an untouched record is written as {}; its JSON form lives in MapActionScriptDataJson.h.
struct MapActionScriptData {
    std::optional<int> Stage;
    std::optional<int> Level;

    bool operator==(const MapActionScriptData&) const = default;
};

} // namespace stowly::home
