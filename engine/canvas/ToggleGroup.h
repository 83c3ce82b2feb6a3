#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; with `AllowSwitchOff` off, also at least one (a click on the one that is
/// on leaves it on).
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    /// For toggles: membership.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// For toggles: `toggle` turned on, so the others turn off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
