/*
 * Passes every dimensions callback of the content's rectangle on to the linked scroll, which then
 * recounts its grid; without a linked scroll the callback does nothing.
 */
#include "devconsole/view/ConsoleDashboardScrollContent.h"

#include "devconsole/view/ConsoleDashboardScroll.h"

namespace vantor::devconsole {

void ConsoleDashboardScrollContent::Describe(engine::TypeBuilder<ConsoleDashboardScrollContent>& type) {
    type.Field("_scroll", &ConsoleDashboardScrollContent::_scroll);
}

void ConsoleDashboardScrollContent::HandleRectTransformDimensionsChanged() {
    if (_scroll) {
        _scroll->UpdateGridDimensions();
    }
}

} // namespace vantor::devconsole
