#include "toolkit/save/QuillSaveData.h"

#include "framework/core/NullReferenceError.h"
#include "toolkit/save/QuillGameSaveData.h"

// The forwarding class is defined here, which names it; that use is its own and no caller's.
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

namespace quillora {
namespace {

QuillGameSaveData& Required() {
    QuillGameSaveData* instance = QuillGameSaveData::Instance();
    if (instance == nullptr) {
        throw vantor::NullReferenceError("The save record has not been loaded.");
    }
    return *instance;
}

} // namespace

QuillGameSaveData* QuillSaveData::Instance() {
    return QuillGameSaveData::Instance();
}

engine::Event<int, int, int, const std::string&>& QuillSaveData::CurrencyChanged() {
    return Required().CurrencyChanged;
}

int QuillSaveData::GetCurrency(int index) {
    return Required().GetCurrency(index);
}

bool QuillSaveData::SetCurrency(int index, int value, const std::string& placement) {
    return Required().SetCurrency(index, value, placement);
}

} // namespace quillora
