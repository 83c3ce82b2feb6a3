/*
 * Lets a piece of furniture be dragged and placed like an item, then turns it into fixed
 * furniture. Init tunes the item's search and poses and subscribes to its drag events, which
 * switch the colliders off during a drag and on again afterwards. SetToStuffMode records
 * colliders, layers and shelves; SetToFurnitureMode uses those records to put them back and then
 * destroys both the extension and the item. In between, the piece can float on tweens that share
 * one id, and IsBaseStuffValid vetoes places where a door would open into it.
 */
#include "game/items/extensions/FurnitureStuff.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/IShelf.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {
namespace {

constexpr float QuarterTurn = 90.0f;
constexpr float PaddingCellsPerUnit = 4.0f;
constexpr float BottomRay = 1.0f;
constexpr float CentreRay = 0.0f;

int LayerOf(std::string_view name) {
    return engine::Layers::NameToLayer(name);
}

} // namespace

void FurnitureStuff::Describe(engine::TypeBuilder<FurnitureStuff>& type) {
    type.Field("Allow_Rotation0", &FurnitureStuff::Allow_Rotation0);
    type.Field("Allow_Rotation90", &FurnitureStuff::Allow_Rotation90);
    type.Field("_flip_Rotation_90", &FurnitureStuff::_flip_Rotation_90);
    type.Field("_onlyDragCollider", &FurnitureStuff::_onlyDragCollider);
    type.Field("_doNotCheckDoorsOverlap", &FurnitureStuff::_doNotCheckDoorsOverlap);
}

void FurnitureStuff::Init(Stuff& baseStuff) {
    AbstractStuffExtension::Init(baseStuff);
    baseStuff.DragStarted.Subscribe(*this, &FurnitureStuff::OnDragStarted);
    // A drag can end in a snap or in a failure. Both are subscribed, since either has to switch
    // the colliders back on.
    baseStuff.Snapped.Subscribe(*this, &FurnitureStuff::OnSnapped);
    baseStuff.FailedToSnap.Subscribe(*this, &FurnitureStuff::OnDropEnded);
    if (const auto settings = GameSettings::Instance(); settings && settings->DisableFurnitureBoxesDrag()) {
        baseStuff.DisableDrag = true;
    }
    baseStuff.UseFingerOffset = false;
    baseStuff.UseBounce = false;
    // Without this flag IsBaseStuffValid is not asked and doors could not veto a place.
    baseStuff.EnableExtensionValidations = true;
    baseStuff.AlwaysCanBeDragged = true;

    SnapSettings& search = baseStuff.SearchSnapSettings();
    search.SearchRadius = FurnitureSearchRadius;
    search.SnapToEdgeDistanceInCells = 2;
    search.SearchMinDistanceCellsCount = 0;
    search.Weights.StuffOrientationWeight = 0;
    search.Weights.StuffPaddingWeight = 0.75f;
    search.Weights.StuffCurrentRotationWeight = 0.5f;

    baseStuff.SearchShelfRaycastOffsetsHorizontalView = {BottomRay};
    baseStuff.SearchShelfRaycastOffsetsVerticalView = {CentreRay};
    // Has to come before the padding calculation below, which reads the size of the first pose
    // registered here.
    ReplacePoses(baseStuff);

    if (!baseStuff.PossibleRotations().empty()) {
        const engine::Vector3 size = baseStuff.PossibleRotations().front()->selfSize;
        // Half of the smaller side, counted in cells: a size of 2 by 1.3 gives 1.3 * 4 = 5.2,
        // rounded to 5, and the integer division makes the threshold 2. With no pose registered
        // the threshold keeps its former value.
        const auto n = static_cast<int>(std::nearbyint(PaddingCellsPerUnit * std::min(size.x, size.y)));
        search.Weights.ApplyStuffPaddingThreshold = n / 2;
    }
}

// Replaces the item's own poses with the ones furniture allows. No angle is passed to
// AddPossibleRotation, so the transform is turned before the call. The order counts, because Init
// takes the size from the first pose.
void FurnitureStuff::ReplacePoses(Stuff& stuff) {
    engine::Transform& transform = stuff.GetTransform();
    StuffView* view = stuff.CurrentView();
    stuff.ClearPossibleRotations();
    stuff.ApplyDefaultRotation();
    if (Allow_Rotation0) {
        stuff.AddPossibleRotation(ShelfOrientation::Floor, ShelfOrientation::None, view);
    }
    if (Allow_Rotation90) {
        // Starts from the default rotation, as the block above does not turn the piece.
        transform.Rotate({0, _flip_Rotation_90 ? QuarterTurn : -QuarterTurn, 0}, true);
        stuff.AddPossibleRotation(ShelfOrientation::Floor, ShelfOrientation::None, view);
    }
    if (stuff.ForWall) {
        // Undoes the quarter turn of the block above, which would otherwise be added to the wall
        // pose.
        stuff.ApplyDefaultRotation();
        transform.Rotate({0, 0, -QuarterTurn}, true);
        stuff.AddPossibleRotation(ShelfOrientation::Wall, ShelfOrientation::None, view);
    }
    // Leaves the piece in its default rotation, whichever poses were added.
    stuff.ApplyDefaultRotation();
}

void FurnitureStuff::JustShown() {
    if (GameHudManager* hud = GameHudManager::Instance(); hud != nullptr && BaseStuff() != nullptr) {
        hud->ShowMoveHint(*BaseStuff());
    }
}

void FurnitureStuff::SnappedForTheFirstTime() {
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->HideMoveHint();
    }
}

// Compares the piece's visible bounds with the doors of the scene and stops at the first conflict.
// Without an item or a scene there is nothing to compare, and the place counts as valid.
bool FurnitureStuff::IsBaseStuffValid() const {
    if (_doNotCheckDoorsOverlap) {
        return true;
    }
    Stuff* stuff = BaseStuff();
    if (stuff == nullptr || GetSceneObject().GetScene() == nullptr) {
        return true;
    }
    const engine::Bounds bounds = stuff->GetVisibleBounds();
    std::vector<Door*> doors;
    GetSceneObject().GetScene()->FindComponents<Door>(doors, false);
    for (Door* door : doors) {
        if (!door->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        // The piece's own doors move with it and open within or right beside it, so they would
        // veto every place.
        if (door->GetSceneObject().GetComponentInParent<FurnitureStuff>(true) == this) {
            continue;
        }
        if (door->WillOverlapInOpenState(bounds)) {
            return false;
        }
    }
    return true;
}

// Meant to run once per piece: a second run would record the colliders again with the Furniture
// layer as their remembered one, and those later entries would win on the way back.
void FurnitureStuff::SetToStuffMode() {
    const int furnitureLayer = LayerOf(GameLayers::Furniture);
    std::vector<engine::Collider*> colliders;
    GetSceneObject().GetComponentsInChildren<engine::Collider>(colliders, true);
    for (engine::Collider* collider : colliders) {
        // The drag collider stays out of the lists and keeps its layer; it is only switched on
        // here and off in SetToFurnitureMode.
        if (collider == _onlyDragCollider.Get()) {
            continue;
        }
        // The two lists run in parallel: entry i of the layers belongs to entry i of the
        // colliders, so they must grow together.
        _furnitureColliders.emplace_back(collider);
        _furnitureCollidersLayers.push_back(collider->GetSceneObject().Layer());
        collider->GetSceneObject().SetLayer(furnitureLayer);
    }
    if (Stuff* stuff = BaseStuff(); stuff != nullptr && stuff->CurrentView() != nullptr) {
        stuff->CurrentView()->GetSceneObject().SetLayer(furnitureLayer);
    }
    if (engine::Collider* drag = _onlyDragCollider.Get()) {
        drag->SetEnabled(true);
    }
    std::vector<IShelf*> shelves;
    GetSceneObject().GetComponentsInChildren<IShelf>(shelves, false);
    for (IShelf* shelf : shelves) {
        // IShelf is not a component itself, so the cast across is needed to reach the scene
        // object.
        auto* component = dynamic_cast<engine::Component*>(shelf);
        if (component == nullptr || component->GetSceneObject().GetComponent<Stuff>() != nullptr) {
            continue; // the piece's own stack or container, not a shelf of the furniture
        }
        _furnitureShelves.emplace_back(component);
    }
    for (const engine::Ref<engine::Component>& shelf : _furnitureShelves) {
        shelf->GetSceneObject().SetActive(false);
    }
}

void FurnitureStuff::SetToFurnitureMode() {
    for (std::size_t i = 0; i < _furnitureColliders.size(); ++i) {
        // A collider destroyed in the meantime is skipped, while its layer entry stays and keeps
        // the indices aligned.
        if (engine::Collider* collider = _furnitureColliders[i].Get()) {
            collider->GetSceneObject().SetLayer(_furnitureCollidersLayers[i]);
        }
    }
    if (engine::Collider* drag = _onlyDragCollider.Get()) {
        drag->SetEnabled(false);
    }
    // Fetched while the extension still exists, because the item is needed again after the
    // extension's own destruction has been requested.
    Stuff* stuff = BaseStuff();
    if (stuff != nullptr && stuff->CurrentView() != nullptr) {
        stuff->CurrentView()->GetSceneObject().SetLayer(LayerOf(GameLayers::Default));
    }
    const int shelfLayer = LayerOf(GameLayers::Shelf);
    for (const engine::Ref<engine::Component>& shelf : _furnitureShelves) {
        if (shelf) {
            shelf->GetSceneObject().SetActive(true);
            shelf->GetSceneObject().SetLayer(shelfLayer);
        }
    }
    // The swing loops without end, so it has to be stopped before its owner goes.
    StopFloating();
    engine::SceneObject::Destroy(*this);
    if (stuff != nullptr) {
        engine::SceneObject::Destroy(*stuff);
    }
}

// Reaches the colliders recorded by SetToStuffMode plus the drag collider; before that call it
// affects the drag collider alone.
void FurnitureStuff::EnableColliders(bool value) {
    for (const engine::Ref<engine::Collider>& collider : _furnitureColliders) {
        if (collider) {
            collider->SetEnabled(value);
        }
    }
    if (engine::Collider* drag = _onlyDragCollider.Get()) {
        drag->SetEnabled(value);
    }
}

void FurnitureStuff::OnDragStarted(Stuff&) {
    // The float tween also sets the position and would fight the drag.
    StopFloating();
    EnableColliders(false);
}

void FurnitureStuff::OnDropEnded(Stuff&) {
    EnableColliders(true);
}

void FurnitureStuff::OnSnapped(Stuff& stuff, bool) {
    OnDropEnded(stuff);
}

// The object's address serves as the id, so killing one piece's float leaves other pieces
// floating.
engine::TweenId FurnitureStuff::FloatId() const {
    return engine::TweenId(static_cast<const void*>(this));
}

// Rises once by FloatRise, then swings between that height and FloatSwing below it. Killing the
// old tweens first makes a restart possible, but the rise then begins at the present height. Both
// tweens run on unscaled time and so continue while game time is paused.
void FurnitureStuff::StartFloating() {
    _floating = true;
    engine::Tweens::Kill(FloatId());
    engine::Transform& transform = GetTransform();
    const engine::Vector3 top = transform.Position() + engine::Vector3::Up() * FloatRise;
    engine::TransformTweens::Move(transform, top, FloatRiseTime)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled(true)
        .SetId(FloatId())
        .OnComplete([this, top] {
            engine::Transform& t = GetTransform();
            // A random duration keeps several floating pieces from swinging in step.
            const float duration = engine::Random::Range(FloatSwingMinTime, FloatSwingMaxTime);
            engine::TransformTweens::Move(t, top - engine::Vector3::Up() * FloatSwing, duration)
                .SetEase(engine::Ease::InOutSine)
                .SetUnscaled(true)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetId(FloatId());
        });
}

void FurnitureStuff::StopFloating() {
    if (!_floating) {
        return;
    }
    _floating = false;
    engine::Tweens::Kill(FloatId());
}

} // namespace stowly
