#pragma once

// Included by the .cpp files that describe settings, beside TypeBuilder.h.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"

namespace stowly {

/// Tables that the game can't do without (levels, rewards, gift steps, pins): once a table holds entries, a JSON value
/// that would empty it (the remote configuration's) is refused with a warning and the table keeps what it held, the
/// settings asset's entries.
class TableGuard {
public:
    TableGuard() = delete;

    /// Describes `member` under `name` through such a guard.
    template <class T, class V>
    static engine::FieldOptions& Field(engine::TypeBuilder<T>& type, const std::string& name,
                                       std::vector<V> T::* member) {
        return type.Property(
            name, [member](const T& object) { return object.*member; },
            [member, name](T& object, std::vector<V> value) {
                if (value.empty() && !(object.*member).empty()) {
                    engine::Log::Warning("\"{}\" can't be empty; the settings asset's table is kept.", name);
                    return;
                }
                object.*member = std::move(value);
            });
    }
};

} // namespace stowly
