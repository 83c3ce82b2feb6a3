/*
 * Prepares a variant's icon, lends it to a slot of the customise panel and applies the variant to
 * the object. Init must come first: it settles which transform is the icon, where it belongs and
 * which renderers it has, and the show and hide methods rely on all three. Showing saves the
 * icon's pose and layers, then measures, reparents and scales it; hiding reverses that from the
 * saved values. Each show needs a hide before the next one, or the pose in the slot would be saved
 * over the original. Applying and unapplying do not touch the icon's placement.
 */
#include "game/customisation/CustomizeVariant.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"

namespace stowly {
namespace {

constexpr const char* IconSuffix = "_icon";
constexpr const char* InterfaceLayer = "UI";
/// Below this a canvas is taken as not yet placed, and its scale is not divided out.
constexpr float MinCanvasScale = 1e-4f;

// Shelves stay on a container's icon (they are part of its look); every other shelf object goes.
bool IsContainerShelf(const engine::SceneObject& object) {
    // The match is a case-sensitive search anywhere in the name, so "BigContainer_2" is kept and
    // "container_2" is not.
    return object.Name().find("Container") != std::string::npos;
}

void DeleteShelfObjects(engine::SceneObject& root) {
    // Walks backwards because destroying a child shifts the ones after it; going forwards would
    // skip the next sibling.
    for (std::size_t i = root.ChildCount(); i-- > 0;) {
        engine::SceneObject& child = root.Child(i);
        if (child.GetComponent<IShelf>() != nullptr && !IsContainerShelf(child)) {
            engine::SceneObject::DestroyImmediate(child);
            continue;
        }
        // A container shelf that stays is searched too, so ordinary shelves nested inside it still
        // go. The root itself is not tested.
        DeleteShelfObjects(child);
    }
}

// Leaves the whole tree with nothing but mesh filters and mesh renderers, which is what an icon
// needs to be drawn, so no game logic runs on the copy.
void StripComponents(engine::SceneObject& object) {
    // Gathered first and destroyed afterwards, so that the component list does not change while it
    // is being walked.
    std::vector<engine::Component*> doomed;
    for (const auto& component : object.Components()) {
        engine::Component* each = component.get();
        const bool keep =
            dynamic_cast<engine::MeshFilter*>(each) != nullptr || dynamic_cast<engine::MeshRenderer*>(each) != nullptr;
        if (!keep) {
            doomed.push_back(each);
        }
    }
    for (engine::Component* component : doomed) {
        engine::SceneObject::DestroyImmediate(*component);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        StripComponents(object.Child(i));
    }
}

} // namespace

void CustomizeVariant::Describe(engine::TypeBuilder<CustomizeVariant>& type) {
    type.Field("Type", &CustomizeVariant::Type);
    type.Field("Icon", &CustomizeVariant::Icon);
}

void CustomizeVariant::Init() {
    // Found once here and read by ApplyTo, which changes no materials when the variant has no mesh
    // renderer.
    _renderer = GetSceneObject().GetComponent<engine::MeshRenderer>();
    if (!Icon) {
        if (Type == CustomizeType::ReplaceObject) {
            CreateUIIcon();
        } else {
            Icon = GetTransform();
        }
    }
    engine::Transform& icon = *Icon;
    // Read after the icon has been made, so for a copy this is the variant's own parent, beside
    // the variant. It may be null for an icon at the top of the scene.
    _iconParrent = icon.Parent();
    _allRenderers.clear();
    std::vector<engine::Renderer*> renderers;
    icon.GetSceneObject().GetComponentsInChildren(renderers, true);
    _allRenderers.assign(renderers.begin(), renderers.end());
    // Runs parallel to the renderer list: entry i holds the layer of renderer i. The zeros are
    // placeholders until the icon is first shown.
    _allRenderersLayers.assign(_allRenderers.size(), 0);
    // A material variant is its own icon: hiding it would hide the variant itself, which never shows anyway.
    if (&icon != &GetTransform()) {
        icon.GetSceneObject().SetActive(false);
    }
}

void CustomizeVariant::CreateUIIcon() {
    engine::SceneObject& object = GetSceneObject();
    // The object is switched off for the copying, so its earlier state is kept and put back at the
    // end; an inactive variant comes out inactive.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    engine::SceneObject& copy = engine::SceneObject::Instantiate(object, object.Parent());
    // Must run before the stripping, since shelves are recognised by a component that the
    // stripping removes.
    DeleteShelfObjects(copy);
    StripComponents(copy);
    copy.SetName(object.Name() + IconSuffix);
    copy.GetTransform().SetPosition(GetTransform().Position());
    copy.GetTransform().SetRotation(GetTransform().Rotation());
    Icon = copy.GetTransform();
    object.SetActive(wasActive);
}

// Scale is kept local while rotation and position are in world space, so loading gives the same
// pose only once the icon is back under its original parent.
void CustomizeVariant::SaveIconCurrentTransform() {
    engine::Transform& icon = *Icon;
    _savedLocalScale = icon.LocalScale();
    _savedRotation = icon.Rotation();
    _savedPosition = icon.Position();
}

void CustomizeVariant::LoadSavedIconTransform() {
    engine::Transform& icon = *Icon;
    icon.SetLocalScale(_savedLocalScale);
    icon.SetRotation(_savedRotation);
    icon.SetPosition(_savedPosition);
}

void CustomizeVariant::CalculateUIIconSizeAndCenterOffset(engine::Vector3& size, engine::Vector3& centerOffset) {
    engine::Transform& icon = *Icon;
    const engine::Vector3 scale = icon.LocalScale();
    // Measured at scale 1 so that the caller can use the ratio of box to size directly as the new
    // scale. The real scale is put back at the end.
    icon.SetLocalScale(engine::Vector3::One());
    // Starts empty so that the first live renderer sets the box; growing a default box would
    // wrongly take in the origin. Destroyed renderers are skipped.
    std::optional<engine::Bounds> bounds;
    for (const engine::Ref<engine::Renderer>& ref : _allRenderers) {
        if (const engine::Renderer* renderer = ref.Get()) {
            const engine::Bounds each = renderer->GetBounds();
            if (bounds) {
                bounds->Encapsulate(each);
            } else {
                bounds = each;
            }
        }
    }
    // With no renderer left, a unit box around the icon gives size 1 and offset 0, so the caller
    // still gets usable numbers.
    const engine::Bounds measured = bounds.value_or(engine::Bounds(icon.Position(), engine::Vector3::One()));
    size = measured.Size();
    centerOffset = icon.Position() - measured.Center();
    icon.SetLocalScale(scale);
}

void CustomizeVariant::ShowVariantIconUI(CustomizePanelItem& item) {
    engine::Transform* content = item.ContentContainer();
    if (!Icon || content == nullptr) {
        return;
    }
    engine::Transform& icon = *Icon;
    // Has to happen before the reparenting and scaling below, which overwrite the pose that hiding
    // needs.
    SaveIconCurrentTransform();
    icon.GetSceneObject().SetActive(true);
    engine::Vector3 size;
    engine::Vector3 offset;
    CalculateUIIconSizeAndCenterOffset(size, offset);
    const engine::Vector3& box = item.ContentWorldSize();
    // The smaller ratio makes the icon fit both ways. A 2 by 1 icon in a 1 by 1 box gives min(0.5,
    // 1) = 0.5; depth is not considered.
    const float k = std::min(box.x / std::max(size.x, MinIconSize), box.y / std::max(size.y, MinIconSize));
    icon.GetSceneObject().SetParent(&content->GetSceneObject(), true);
    // The box is measured in world units while the scale is local to the content, which the canvas
    // scales.
    const engine::Canvas* canvas = content->GetSceneObject().GetComponentInParent<engine::Canvas>();
    const float canvasScale = canvas != nullptr ? canvas->GetTransform().LossyScale().x : 1.0f;
    // With k = 0.5 and a canvas scale of 0.01 the local scale is 50, which the canvas brings back
    // to 0.5 in the world.
    const float local = canvasScale > MinCanvasScale ? k / canvasScale : k;
    // The offset was measured at scale 1, so it is scaled like the icon; this puts the centre of
    // the bounds, not the pivot, in the middle of the content.
    icon.SetLocalPosition(offset * local);
    icon.SetLocalScale(engine::Vector3(local, local, local));
    const int uiLayer = engine::Layers::NameToLayer(InterfaceLayer);
    for (std::size_t i = 0; i < _allRenderers.size(); ++i) {
        if (engine::Renderer* renderer = _allRenderers[i].Get()) {
            // Layers are read at each showing, not at initialisation, so a layer changed in
            // between is the one restored.
            _allRenderersLayers[i] = renderer->GetSceneObject().Layer();
            renderer->GetSceneObject().SetLayer(uiLayer);
        }
    }
}

void CustomizeVariant::HideVariantIconUI() {
    if (!Icon) {
        return;
    }
    engine::Transform& icon = *Icon;
    // An icon already under its own parent was not lent out, so there is no saved pose to load.
    // This makes hiding twice, or before any showing, harmless to the pose.
    if (icon.Parent() != _iconParrent.Get()) {
        // Parent first, pose second: the reparenting keeps the world pose of the slot, which the
        // loading then replaces.
        icon.GetSceneObject().SetParent(_iconParrent ? &_iconParrent->GetSceneObject() : nullptr, true);
        LoadSavedIconTransform();
        for (std::size_t i = 0; i < _allRenderers.size(); ++i) {
            if (engine::Renderer* renderer = _allRenderers[i].Get()) {
                renderer->GetSceneObject().SetLayer(_allRenderersLayers[i]);
            }
        }
    }
    if (&icon != &GetTransform()) {
        icon.GetSceneObject().SetActive(false);
    }
}

// A replacing variant hides the content node and shows itself, even when there is no node. A
// material variant stays as it is and hands its shared materials to the node's mesh renderer.
void CustomizeVariant::ApplyTo(engine::Transform* content) {
    if (Type == CustomizeType::ReplaceObject) {
        if (content != nullptr) {
            content->GetSceneObject().SetActive(false);
        }
        GetSceneObject().SetActive(true);
        return;
    }
    if (content == nullptr) {
        return;
    }
    auto* target = content->GetSceneObject().GetComponent<engine::MeshRenderer>();
    if (target != nullptr && _renderer) {
        target->SetSharedMaterials(_renderer->SharedMaterials());
    }
}

// A material variant has nothing to take back here, as the next one applied overwrites the
// materials. The content node hidden by a replacing variant is left hidden.
void CustomizeVariant::NotApply() {
    if (Type == CustomizeType::ReplaceObject) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace stowly
