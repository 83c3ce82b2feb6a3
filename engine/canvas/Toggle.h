#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class ToggleGroup;

/// An on/off control: a click flips `IsOn` (unless its group keeps it on), shows or hides its check graphic and
/// raises `OnValueChanged`. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Raised with the new value whenever it changes (not by `SetIsOnWithoutNotify`).
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    /// Changes the value and the check graphic without raising `OnValueChanged`.
    void SetIsOnWithoutNotify(bool value);
    /// Shown while on.
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return _group.Get(); }
    /// Joins `group` (null: none), leaving the old one.
    void SetGroup(ToggleGroup* group);

    void HandlePointerClick(PointerEventData& data) override;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Set(bool value, bool notify);
    void ShowCheck();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace engine
