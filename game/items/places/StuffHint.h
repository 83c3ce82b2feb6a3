#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "toolkit/singletons/ComponentModule.h"

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace stowly {

class AbstractTargetPlace;
class SnapResult;
class Stuff;

/// A curved, animated arrow line from an item to the place where it belongs, on the line renderer of its object
/// (the template "StuffHint"). It hides while the item stands on that place or is inactive, points at the room's
/// button while the place's room is not shown, and destroys itself once the item rests on a valid place. Callers
/// copy the template under the level (or the tutorial) and call `ShowHint`. Main thread only.
class StuffHint final : public quillora::ComponentModule<engine::LineRenderer> {
public:
    static constexpr std::string_view TemplateName = "StuffHint";

    static void Describe(engine::TypeBuilder<StuffHint>& type);

    /// The line that draws the hint; null when the module has no renderer.
    engine::LineRenderer* Line() const { return MainComponent(); }

    /// Points the hint from `stuff` at `shelf`: at the snap's hint point (kept in the snap's shelf space) when a
    /// snap is given and the place is not itself an item, else at the place's position. `shelfRoomButton` (any
    /// component of the room's HUD button; may be null) is the target while the place's object is inactive. Marks
    /// the item as showing a hint.
    void ShowHint(Stuff& stuff, AbstractTargetPlace& shelf, const SnapResult* snapping,
                  engine::Component* shelfRoomButton);
    /// Clears the item's hint mark and destroys the hint's object and its mark.
    void DestroyHint();

    Stuff* GetStuff() const { return _stuff.Get(); }
    AbstractTargetPlace* Shelf() const { return _shelf.Get(); }

    float animationSpeed = -1;
    int curvePoints = 10;
    float curveHeight = 0.25f;

protected:
    void HandleUpdate() override;

private:
    engine::Plane CameraPlane() const;
    engine::Vector3 TargetPoint() const;
    void Redraw(engine::LineRenderer& line);

    engine::Ref<Stuff> _stuff;
    engine::Ref<AbstractTargetPlace> _shelf;
    engine::Ref<engine::Collider> _shelfCollider;
    engine::Ref<engine::Component> _roomButton;
    engine::Ref<engine::SceneObject> hintMark;
    engine::Ref<AbstractTargetPlace> _hintShelf;
    engine::Vector3 _hintLocalPosition;
    engine::Plane _nullPlane{engine::Vector3::Forward(), 0.0f}; // used with no camera at all
    bool _lineShown = true;
    std::vector<engine::Vector3> _points; // the curve of the last redraw, kept for its storage
};

} // namespace stowly
