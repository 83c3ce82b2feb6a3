#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora::ui {

class QuillButton;

/// Base of the add-ons of a `QuillButton`: a component on the button's own object, bound to it when enabled.
class QuillButtonModule : public engine::Component {
public:
    /// Stored under "button".
    static void Describe(engine::TypeBuilder<QuillButtonModule>& type);

    /// The bound button, or null.
    QuillButton* Button() const { return _button.Get(); }
    /// Binds the button of the same object unless one is bound; logs an error when there is none.
    void TryAssignButton();

protected:
    /// Binds when unbound; modules that override it call it first.
    void HandleEnabled() override;

private:
    engine::Ref<QuillButton> _button;
};

} // namespace quillora::ui
