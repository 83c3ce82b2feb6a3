#include "toolkit/plugin/QuilloraAssets.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace quillora {
namespace {

// The toolkit's actions live to the end of the process and are never torn down, since the input system that their
// destruction would report to may already be gone then. One asset names them for the whole run.
engine::InputActionAsset* loadedActions = nullptr;

} // namespace

void QuilloraAssets::Describe(engine::TypeBuilder<QuilloraAssets>& type) {
    type.Field("_inputActionsAsset", &QuilloraAssets::_inputActionsAsset);
    type.Field("_backButtonAction", &QuilloraAssets::_backButtonAction);
    type.Field("_radialGradientSprite", &QuilloraAssets::_radialGradientSprite);
    type.Field("_radialGradientInvertedSprite", &QuilloraAssets::_radialGradientInvertedSprite);
}

std::shared_ptr<QuilloraAssets> QuilloraAssets::Instance() {
    static std::shared_ptr<QuilloraAssets> cached;
    if (cached == nullptr) {
        cached = engine::Resources::Load<QuilloraAssets>(AssetName);
    }
    return cached;
}

engine::InputActionAsset* QuilloraAssets::InputActionsAsset() {
    if (loadedActions == nullptr && !_inputActionsAsset.empty()) {
        loadedActions = engine::InputActionAsset::Load(engine::Assets::Root(), _inputActionsAsset).release();
    }
    return loadedActions;
}

engine::InputAction* QuilloraAssets::BackButtonAction() {
    engine::InputActionAsset* actions = InputActionsAsset();
    return actions != nullptr && !_backButtonAction.empty() ? actions->FindAction(_backButtonAction) : nullptr;
}

} // namespace quillora
