#pragma once

#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace vantor::devconsole {

class ConsoleDashboardScroll;

/// Sits on the dashboard's paged content and tells the paged scroll when the content changed size (a page added),
/// so that its grid of pages is counted again. Main thread only.
class ConsoleDashboardScrollContent final : public engine::Component, public engine::IRectTransformListener {
public:
    static void Describe(engine::TypeBuilder<ConsoleDashboardScrollContent>& type);

    void HandleRectTransformDimensionsChanged() override;

private:
    engine::Ref<ConsoleDashboardScroll> _scroll;
};

} // namespace vantor::devconsole
