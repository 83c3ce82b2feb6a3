#pragma once

#include <memory>
#include <string_view>

#include "toolkit/save/IGameData.h"

namespace quillora {

/// Where records are kept between runs, by identifier.
class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    /// A new T read from what is stored under `identifier`, or null when nothing is stored there. A stored text that
    /// is not valid JSON for T raises the reader's error.
    template <class T>
    std::shared_ptr<T> Load(std::string_view identifier) {
        auto record = std::make_shared<T>();
        return ReadInto(identifier, *record) ? record : nullptr;
    }

    /// Reads what is stored under `identifier` into `record`; false (the record untouched) when nothing is stored.
    virtual bool ReadInto(std::string_view identifier, IGameData& record) = 0;
    /// Stores the record's JSON under `identifier`, replacing what was there; throws when it can't be written.
    virtual void Save(std::string_view identifier, const IGameData& data) = 0;
    /// Deletes what is stored under `identifier`; whether anything was.
    virtual bool Remove(std::string_view identifier) = 0;
};

} // namespace quillora
