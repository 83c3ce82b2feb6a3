#pragma once

#include <memory>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
class InputAction;
class InputActionAsset;
} // namespace engine

namespace quillora {

/// The toolkit's shared references, from the settings asset "QuilloraAssets": the input actions that the toolkit
/// listens to (among them the back button) and the two radial-gradient sprites. Main thread only.
class QuilloraAssets {
public:
    static void Describe(engine::TypeBuilder<QuilloraAssets>& type);

    static constexpr const char* AssetName = "QuilloraAssets";

    /// The asset loaded from "QuilloraAssets" and kept; null when the resource is missing (nothing is made then).
    static std::shared_ptr<QuilloraAssets> Instance();

    /// The input actions, loaded from assets/input at the first call and kept; null when none is named.
    engine::InputActionAsset* InputActionsAsset();
    /// The back button's action inside the input actions ("Map/Action"); null when either is missing.
    engine::InputAction* BackButtonAction();
    /// Paths of the drawings under the assets folder.
    const std::string& RadialGradientSprite() const { return _radialGradientSprite; }
    const std::string& RadialGradientInvertedSprite() const { return _radialGradientInvertedSprite; }

private:
    std::string _inputActionsAsset;
    std::string _backButtonAction;
    std::string _radialGradientSprite;
    std::string _radialGradientInvertedSprite;
};

} // namespace quillora
