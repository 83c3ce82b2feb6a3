#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// What happens when content is dragged past the viewport's edges.
enum class MovementType {
    Unrestricted = 0, // it goes anywhere
    Elastic = 1,      // it stretches past them and springs back over `Elasticity` seconds
    Clamped = 2,      // it stops at them
};

/// A viewport that the player drags its content around in, horizontally, vertically or both, with inertia after
/// the release and an elastic return to the edges. `Velocity` is canvas units per second. Runs on unscaled time,
/// so it scrolls while the game's time is stopped. The viewport defaults to the scroll rect's own rectangle. A
/// subclass may take over the drag handlers (a view nested in another hands some drags on).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    /// Raised with the normalized position whenever the content moved.
    Event<Vector2> OnValueChanged;
    /// Raised when a touch lands on the view that may begin a drag, before any movement.
    Event<> OnPotentialDrag;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    /// Seconds the elastic return takes, roughly.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    /// The share of velocity left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// Canvas units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    /// 0 at the left and bottom, 1 at the right and top; 0 on an axis whose content fits the viewport.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    /// Stops any coasting.
    void StopMovement() { _velocity = Vector2::Zero(); }

    void HandleInitializePotentialDrag(PointerEventData& data) override;
    void HandleBeginDrag(PointerEventData& data) override;
    void HandleDrag(PointerEventData& data) override;
    void HandleEndDrag(PointerEventData& data) override;
    void HandleScroll(PointerEventData& data) override;

protected:
    void HandleLateUpdate() override;
    void HandleDisabled() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    /// The content's corners in the viewport's local space, grown to the viewport where it is smaller.
    void UpdateBounds();
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentPosition(Vector2 position);
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void Settle(float deltaTime);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Bounds2 _viewBounds;
    Bounds2 _contentBounds;
};

void DescribeEnum(EnumBuilder<MovementType>& type);

} // namespace engine
