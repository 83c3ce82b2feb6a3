#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace vantor::devconsole {

class IDevConsole;

/// The three-finger tap read through the engine's per-frame touch count instead of its input actions: it toggles
/// the console once when a third finger lands and fires again only after fewer than three were down. Nothing in the
/// game adds it; a host may, in place of the input-action trigger. Main thread only.
class ThreeFingersTapLegacyInputHandler final : public engine::Component {
public:
    static constexpr int FingersCount = 3;

    static void Describe(engine::TypeBuilder<ThreeFingersTapLegacyInputHandler>& type);

    void BindToDevConsole(IDevConsole& console) { _console = &console; }

protected:
    void HandleUpdate() override;

private:
    IDevConsole* _console = nullptr; // the console service, which lives as long as the host
    bool _fired = false;
};

} // namespace vantor::devconsole
