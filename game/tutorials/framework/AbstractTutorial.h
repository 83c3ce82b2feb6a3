#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// Base of the small tutorial scripts that level content and home steps carry. Their owner (a stage, a home step)
/// calls `ShouldBeShown` on each of its tutorials when it begins; each tutorial decides for itself whether and when
/// to show anything.
class AbstractTutorial : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AbstractTutorial>& type);

    /// Starts the tutorial: it shows now, later or never, as its own rules say. Main thread only.
    virtual void ShouldBeShown() = 0;
};

} // namespace stowly
