/*
 * Turns an item template into a still picture that fits a reel cell. `Initialize` copies the
 * template under the cell with the item's creation sequence switched off, strips its colliders,
 * turns it, then measures and scales it. Measuring goes through `CalculateIconWorldBounds`, so the
 * copy must be in place and turned by then. The cell's rectangle must already have its size, as
 * the fit is worked out from its world corners.
 */
#include "game/screens/gifts/GiftsScreenItem.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/items/Stuff.h"

namespace stowly {
namespace {

constexpr float TiltDegrees = -30.0f;
constexpr float TurnDegrees = -45.0f;

// Turns a copy of an item into a picture: drawn with the interface, touched by nothing.
void PrepareIconObject(engine::SceneObject& copy) {
    copy.SetLayerRecursively(engine::Layers::UILayer);
    std::vector<engine::Collider*> colliders;
    copy.GetComponentsInChildren(colliders, true);
    for (engine::Collider* collider : colliders) {
        engine::SceneObject::Destroy(*collider);
    }
}

// Copies made as pictures skip the item's creation sequence, which would give them a place in a level.
class IconCopyScope {
public:
    // Keeps the old flag instead of assuming false, so scopes can nest without an inner one
    // switching creation back on early.
    IconCopyScope() : _previous(Stuff::DoNotIntialise) { Stuff::DoNotIntialise = true; }
    ~IconCopyScope() { Stuff::DoNotIntialise = _previous; }
    IconCopyScope(const IconCopyScope&) = delete;
    IconCopyScope& operator=(const IconCopyScope&) = delete;

private:
    bool _previous;
};

engine::Bounds RendererBounds(const engine::SceneObject& object) {
    std::vector<engine::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, false);
    engine::Bounds bounds(object.GetTransform().Position(), engine::Vector3::Zero());
    bool first = true;
    for (const engine::Renderer* renderer : renderers) {
        const engine::Bounds own = renderer->GetBounds();
        // The first box replaces the starting point instead of joining it: with the object at x 0
        // and one renderer spanning 3 to 5, joining would give 0 to 5. Without renderers the
        // result is a zero-size box at the object's position.
        if (first) {
            bounds = own;
            first = false;
        } else {
            bounds.Encapsulate(own);
        }
    }
    return bounds;
}

} // namespace

engine::Quaternion GiftsScreenItem::AdditionalRotation() {
    return engine::Quaternion::Euler(TiltDegrees, 0.0f, 0.0f) * engine::Quaternion::Euler(0.0f, TurnDegrees, 0.0f);
}

void GiftsScreenItem::Describe(engine::TypeBuilder<GiftsScreenItem>& /*type*/) {}

engine::RectTransform& GiftsScreenItem::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

void GiftsScreenItem::Initialize(const engine::Template& stuff) {
    engine::SceneObject* copy = nullptr;
    {
        const IconCopyScope scope;
        copy = &stuff.Instantiate(&GetSceneObject());
    }
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalScale(engine::Vector3::One());
    PrepareIconObject(*copy);
    // Turned before measuring, since the world bounds change with rotation. The template's own
    // rotation is kept underneath.
    transform.SetRotation(AdditionalRotation() * transform.Rotation());
    _stuff = copy->GetComponent<Stuff>();

    const std::array<engine::Vector3, 4> corners = GetRectTransform().WorldCorners();
    const float width = engine::Vector3::Distance(corners[0], corners[3]);
    const float height = engine::Vector3::Distance(corners[0], corners[1]);
    const engine::Bounds bounds = CalculateIconWorldBounds();
    const engine::Vector3 size = bounds.Size();
    // A flat or empty picture would divide by zero below, so it stays at unit scale, with `_stuff`
    // already set.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // The smaller ratio keeps the whole picture inside: a 200 by 200 cell and a 2 by 4 picture
    // give min(100, 50) = 50, drawn 100 by 200.
    const float scale = std::min(width / size.x, height / size.y);
    const engine::Vector3 position = transform.Position();
    transform.SetLocalScale(engine::Vector3::One() * scale);
    // Scaling works about the copy's pivot, so the gap between pivot and centre scales too; adding
    // it back lands the centre on the cell.
    engine::Vector3 placed = GetTransform().Position() + (position - bounds.Center()) * scale;
    placed.z -= scale * size.z * 0.5f;
    transform.SetPosition(placed);
}

engine::Bounds GiftsScreenItem::CalculateIconWorldBounds() const {
    if (const Stuff* stuff = _stuff.Get(); stuff != nullptr) {
        const engine::Bounds visible = stuff->GetVisibleBounds();
        if (visible.Size() != engine::Vector3::Zero()) {
            return visible;
        }
    }
    // A picture copy has no item views: its renderers tell what it shows.
    if (GetSceneObject().ChildCount() == 0) {
        return {GetTransform().Position(), engine::Vector3::Zero()};
    }
    // Child 0 is the copy, because the reel builds its cells without other children.
    return RendererBounds(GetSceneObject().Child(0));
}

void GiftsScreenItem::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
