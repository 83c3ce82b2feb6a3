#pragma once

// Included by the .cpp files that define a strategy: it brings the value traits.

#include <nlohmann/json.hpp>

#include "engine/core/types/ValueTraits.h"
#include "ui/services/remoteconfig/ICustomMergeStrategy.h"

namespace quillora::remote_config {

/// A custom merge of values of type T: both JSON values are read as T (a value that does not fit throws
/// `engine::JsonValueError`), merged by the typed `Merge`, and the result is written back as JSON.
template <class T>
class CustomMergeStrategy : public ICustomMergeStrategy {
public:
    nlohmann::json Merge(const nlohmann::json& local, const nlohmann::json& remote) const final {
        engine::JsonReader reader;
        T localValue{};
        T remoteValue{};
        engine::ReadValue(local, localValue, reader);
        engine::ReadValue(remote, remoteValue, reader);
        nlohmann::json merged;
        engine::JsonWriter writer;
        engine::WriteValue(MergeValues(localValue, remoteValue), merged, writer);
        return merged;
    }

protected:
    /// The typed merge.
    virtual T MergeValues(const T& local, const T& remote) const = 0;
};

} // namespace quillora::remote_config
