/*
 * Looks up the button on the same object and keeps the reference, so later enables reuse it; a
 * failed lookup leaves it null, logs an error and is tried again at the next enable.
 */
#include "ui/controls/QuillButtonModule.h"

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/common/TypeNames.h"
#include "ui/controls/QuillButton.h"

namespace quillora::ui {

void QuillButtonModule::Describe(engine::TypeBuilder<QuillButtonModule>& type) {
    type.Field("button", &QuillButtonModule::_button);
}

void QuillButtonModule::TryAssignButton() {
    if (_button) {
        return;
    }
    _button = engine::Ref<QuillButton>(GetComponent<QuillButton>());
    if (!_button) {
        engine::Log::Error("{} requires an any QuillButton to bind to.", TypeNames::FullName(typeid(*this)));
    }
}

void QuillButtonModule::HandleEnabled() {
    TryAssignButton();
}

} // namespace quillora::ui
