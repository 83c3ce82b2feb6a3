#pragma once

#include <string>

#include "engine/core/Event.h"

namespace quillora {

class QuillGameSaveData;

/// The former way to reach the save record; every call forwards to `QuillGameSaveData::Instance()`, which must
/// have been loaded.
class [[deprecated("Use QuillGameSaveData::Instance() or the game's own record instead.")]] QuillSaveData {
public:
    QuillSaveData() = delete;

    /// The save instance, or null before it was loaded.
    static QuillGameSaveData* Instance();
    /// The instance's currency event; throws `vantor::NullReferenceError` without an instance.
    static engine::Event<int, int, int, const std::string&>& CurrencyChanged();
    static int GetCurrency(int index);
    static bool SetCurrency(int index, int value, const std::string& placement);
};

} // namespace quillora
