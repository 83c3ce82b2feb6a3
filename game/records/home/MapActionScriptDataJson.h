#pragma once

// The JSON form of MapActionScriptData, for the .cpp files that describe records holding it.

#include "engine/core/types/ValueTraits.h"
#include "game/records/home/MapActionScriptData.h"

namespace engine {

/// "Stage" and "Level", each written only when present; a missing or null key reads as absent.
template <>
struct ValueTraits<stowly::home::MapActionScriptData> : PlainCopy<stowly::home::MapActionScriptData> {
    static void Write(const stowly::home::MapActionScriptData& value, nlohmann::json& out, JsonWriter& writer);
    static void Read(const nlohmann::json& in, stowly::home::MapActionScriptData& value, JsonReader& reader);
};

} // namespace engine
