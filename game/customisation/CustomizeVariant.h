#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/customisation/UIIconOrientation.h"

namespace engine {
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

namespace stowly {

class CustomizePanelItem;

/// One variant of a customisable object or a furniture box, on a child of it. Its icon (authored, or a stripped
/// copy of the variant made at initialisation) is shown in a customise-panel slot while the panel is open and put
/// back afterwards. Main thread only.
class CustomizeVariant final : public engine::Component {
public:
    static constexpr float MinIconSize = 0.001f; // world units; keeps a flat icon from scaling without bound

    static void Describe(engine::TypeBuilder<CustomizeVariant>& type);

    /// Prepares the icon (making a stripped copy when none is authored) and hides it. Called once by the owner.
    void Init();
    /// Moves the icon into the slot's content, scaled to fit the slot, on the interface layer.
    void ShowVariantIconUI(CustomizePanelItem& item);
    /// Puts the icon back under its parent at its saved pose and layers, hidden.
    void HideVariantIconUI();
    /// Applies the variant to one content node (null for an object without content nodes).
    void ApplyTo(engine::Transform* content);
    /// Undoes `ApplyTo` where that means anything (a replacing variant hides itself).
    void NotApply();
    /// Makes the stripped copy that serves as the icon of a replacing variant.
    void CreateUIIcon();
    void SaveIconCurrentTransform();
    void LoadSavedIconTransform();
    /// Size and centre offset (icon position minus bounds centre) of the icon's renderers at scale 1, world units.
    void CalculateUIIconSizeAndCenterOffset(engine::Vector3& size, engine::Vector3& centerOffset);

    engine::Transform* GetIcon() const { return Icon.Get(); }

    CustomizeType Type = CustomizeType::ReplaceObject;
    engine::Ref<engine::Transform> Icon;

private:
    engine::Ref<engine::Transform> _iconParrent;
    engine::Ref<engine::MeshRenderer> _renderer;
    std::vector<engine::Ref<engine::Renderer>> _allRenderers;
    std::vector<int> _allRenderersLayers;
    engine::Vector3 _savedLocalScale = engine::Vector3::One();
    engine::Vector3 _savedPosition;
    engine::Quaternion _savedRotation;
};

} // namespace stowly
