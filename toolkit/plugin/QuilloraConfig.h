#pragma once

#include "toolkit/input/UserInputServiceConfig.h"
#include "toolkit/plugin/UIScreenConfig.h"

namespace quillora {

/// What the toolkit plugin hands its services: the user-input controllers and the screens' stacking.
class QuilloraConfig {
public:
    UserInputServiceConfig UserInputService;
    UIScreenConfig UiScreen;

    /// A new configuration with every default.
    static QuilloraConfig CreateDefault() { return {}; }
};

} // namespace quillora
