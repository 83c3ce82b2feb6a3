/*
 * Builds the dropdown's view from its resource and hands out the control, failing loudly when the
 * reference is empty. The first enabling arms a flag, and the next update consumes it to write the
 * stored caption once; later enablings do nothing.
 */
#include "devconsole/widgets/dropdown/DropdownView.h"

#include "devconsole/InternalResources.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/Text.h"
#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void DropdownView::Describe(engine::TypeBuilder<DropdownView>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_dropdown", &DropdownView::_dropdown);
    type.Field("_layoutElement", &DropdownView::_layoutElement);
}

DropdownView& DropdownView::CreateView() {
    return InternalResources::CreateFromResource<DropdownView>("Controls/DropdownView");
}

engine::Dropdown& DropdownView::Dropdown() const {
    engine::Dropdown* dropdown = _dropdown.Get();
    if (dropdown == nullptr) {
        throw engine::InvalidOperationError("The console's dropdown view has no dropdown control.");
    }
    return *dropdown;
}

void DropdownView::HandleEnabled() {
    if (!_firstShown) {
        // This latch is not reset here, so hiding and showing the view again does not bring the
        // initial caption back over a later selection.
        _firstShown = true;
        _captionPending = true;
    }
}

void DropdownView::HandleUpdate() {
    if (!_captionPending) {
        return;
    }
    // Cleared before the control is touched, so the attempt is made once even if Dropdown()
    // throws. Without an initial text the control is not asked for at all.
    _captionPending = false;
    if (engine::Text* caption = _initialValueText ? Dropdown().CaptionText() : nullptr) {
        caption->SetText(*_initialValueText);
    }
}

} // namespace vantor::devconsole
