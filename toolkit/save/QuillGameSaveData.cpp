/*
 * Holds the toolkit's own save members and the slot with the process's save instance. Both ways of
 * changing a currency end in `SetCurrency`, so they raise the same event. `SetInstance` and
 * `ResetInstance` give the record the identifier without which `Save` does nothing.
 */
#include "toolkit/save/QuillGameSaveData.h"

#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/save/GameDataManager.h"

namespace quillora {
namespace {

// The slot shares ownership with the store's cache, so the instance outlives its removal from
// there.
std::shared_ptr<QuillGameSaveData>& InstanceSlot() {
    static std::shared_ptr<QuillGameSaveData> instance;
    return instance;
}

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    // A sum overflows only when both operands have the same sign, so the sign of `b` tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    // Subtracting a negative number can only overflow upwards: 2147483647 - (-1) gives 2147483647.
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace

void QuillGameSaveData::Describe(engine::TypeBuilder<QuillGameSaveData>& type) {
    // These names are the keys in the stored JSON; after a rename the old value would be skipped
    // as unknown and the member would keep its default.
    type.Field("MuteMusic", &QuillGameSaveData::_muteMusic);
    type.Field("MuteSfx", &QuillGameSaveData::_muteSfx);
    type.Field("IsHapticEnabled", &QuillGameSaveData::_isHapticEnabled);
    type.Field("_isFirstLaunch", &QuillGameSaveData::_isFirstLaunch);
    type.Field("_currencies", &QuillGameSaveData::_currencies);
}

QuillGameSaveData::~QuillGameSaveData() = default;

int QuillGameSaveData::GetCurrency(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _currencies.size()) {
        return 0;
    }
    return _currencies[static_cast<std::size_t>(index)];
}

bool QuillGameSaveData::SetCurrency(int index, int value, const std::string& placement) {
    if (index < 0) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(index);
    // A slot beyond the list counts as 0, so the whole value is the difference.
    int delta = value;
    if (slot < _currencies.size()) {
        delta = SaturatingSubtract(value, _currencies[slot]);
        _currencies[slot] = value;
    } else {
        // With one amount stored and index 3, the list grows to three entries and the push puts
        // the value at index 3.
        _currencies.resize(slot, 0);
        _currencies.push_back(value);
    }
    // Raised after the list is updated, so a handler that calls `GetCurrency` sees the new amount.
    CurrencyChanged.Raise(index, value, delta, placement);
    return true;
}

int QuillGameSaveData::ChangeCurrency(int index, int diff, const std::string& placement) {
    const int amount = SaturatingAdd(GetCurrency(index), diff);
    SetCurrency(index, amount, placement);
    return amount;
}

void QuillGameSaveData::OnAfterLoad() {
    // Copied before it is cleared: a fresh record reports true for this run, and once saved it
    // loads as false in the next.
    _isFirstLaunchThisRun = _isFirstLaunch;
    _isFirstLaunch = false;
}

void QuillGameSaveData::Save() {
    if (_identifier) {
        GameDataManager::Instance().Save(*_identifier);
    }
}

QuillGameSaveData* QuillGameSaveData::Instance() {
    return InstanceSlot().get();
}

void QuillGameSaveData::SetInstance(std::shared_ptr<QuillGameSaveData> data, std::string identifier) {
    if (InstanceSlot() != nullptr) {
        throw engine::InvalidOperationError("The singleton instance already exists and cannot be replaced.");
    }
    ResetInstance(std::move(data), std::move(identifier));
}

void QuillGameSaveData::ResetInstance(std::shared_ptr<QuillGameSaveData> data, std::string identifier) {
    if (data != nullptr) {
        // Must precede the move below, which leaves `data` empty.
        data->_identifier = std::move(identifier);
    }
    InstanceSlot() = std::move(data);
}

const std::shared_ptr<QuillGameSaveData>& QuillGameSaveData::InstancePointer() {
    return InstanceSlot();
}

} // namespace quillora
