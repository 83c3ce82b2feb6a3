#pragma once

#include <string>
#include <string_view>

#include "toolkit/save/IGameDataStorage.h"

namespace quillora {

/// Keeps each record as one JSON text in the device's key-value store, under its identifier. It holds no state; every
/// call goes to the store that the application installed (and throws `engine::InvalidOperationError` before then).
class KeyValueGameDataStorage final : public IGameDataStorage {
public:
    /// Suffix of the key that keeps a stored text which could not be read, so that the next save, which overwrites
    /// the record's own key, does not lose the player's progress for good.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";

    /// A text that can't be read is first copied to `identifier` + `UnreadableSuffix`, then the reader's error rises.
    bool ReadInto(std::string_view identifier, IGameData& record) override;
    void Save(std::string_view identifier, const IGameData& data) override;
    bool Remove(std::string_view identifier) override;

    /// Stores `text` unchanged under `identifier` (a record text installed by hand); throws when it can't be written.
    void WriteRawText(std::string_view identifier, std::string_view text);
};

} // namespace quillora
