/*
 * Decides once, at creation, whether the consent button is offered, and withdraws it for good
 * after the first click.
 */
#include "ui/pelora/RevokeGdprConsentButtonModule.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "pelora/Pelora.h"

namespace quillora::pelora_tools {

void RevokeGdprConsentButtonModule::Describe(engine::TypeBuilder<RevokeGdprConsentButtonModule>& type) {
    type.Base<ComponentModule<ui::QuillButton>>();
    type.Field("_buttonHolder", &RevokeGdprConsentButtonModule::_buttonHolder);
}

void RevokeGdprConsentButtonModule::HandleCreated() {
    // Comes first because `Button()` returns the main component that this call assigns.
    TryAssignMainComponent();
    const bool applies = pelora::Pelora::IsPrivacyApplicable().value_or(false);
    if (applies && Button() != nullptr) {
        _click = Button()->OnClick.SubscribeFor(GetLifetime(), [this] { OnClick(); });
    }
    SetShown(applies);
}

void RevokeGdprConsentButtonModule::OnClick() {
    if (Button() != nullptr) {
        // Dropping the subscription before revoking keeps a later click from revoking again, even
        // if other code shows the button once more.
        Button()->OnClick.Unsubscribe(_click);
    }
    SetShown(false);
    pelora::Pelora::RevokeConsent();
}

// The button and the holder are switched independently, so either may be missing.
void RevokeGdprConsentButtonModule::SetShown(bool shown) {
    if (Button() != nullptr) {
        Button()->GetSceneObject().SetActive(shown);
    }
    if (_buttonHolder) {
        _buttonHolder->SetActive(shown);
    }
}

} // namespace quillora::pelora_tools
