#pragma once

#include "engine/core/Ref.h"
#include "toolkit/singletons/ComponentModule.h"
#include "ui/controls/QuillButton.h"

namespace engine {
class SceneObject;
}

namespace quillora::pelora_tools {

/// Lets the player withdraw privacy consent: when its object is created it asks the SDK whether consent applies
/// (no answer counts as no), and shows the button's object and `_buttonHolder` exactly when it does. A click hides
/// both and tells the SDK to revoke consent; later clicks do nothing. Main thread only.
class RevokeGdprConsentButtonModule final : public ComponentModule<ui::QuillButton> {
public:
    /// Stored under "_mainComponent" and "_buttonHolder" (an optional object shown and hidden with the button).
    static void Describe(engine::TypeBuilder<RevokeGdprConsentButtonModule>& type);

    /// The bound button, or null.
    ui::QuillButton* Button() const { return MainComponent(); }
    /// The object shown and hidden with the button; set before the module is created.
    void SetButtonHolder(engine::SceneObject* holder) { _buttonHolder = holder; }

protected:
    void HandleCreated() override;

private:
    void OnClick();
    void SetShown(bool shown);

    engine::Ref<engine::SceneObject> _buttonHolder;
    engine::SubscriptionToken _click;
};

} // namespace quillora::pelora_tools
