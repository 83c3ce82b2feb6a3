#pragma once

#include "devconsole/IConsoleOverlayDesigner.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vantor::devconsole {

/// The console's layer over the running game, holding small floating widgets. Main thread only.
class ConsoleOverlay final : public engine::Component, public IConsoleOverlayDesigner {
public:
    static void Describe(engine::TypeBuilder<ConsoleOverlay>& type);

    void AddWidget(IConsoleOverlayWidget& widget) override;
};

} // namespace vantor::devconsole
