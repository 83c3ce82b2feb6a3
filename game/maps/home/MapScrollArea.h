#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/screens/scroll/CameraScrollArea.h"

namespace engine {
class Transform;
}

namespace stowly::home {

/// The house camera's scroll area, with scripted motions on real time: an animated snap to a point, an animated zoom
/// and following a moving target with an offset. A finger drag ends them all. A snap ends a follow, a follow ends a
/// snap, and a zoom runs beside either.
class MapScrollArea final : public CameraScrollArea {
public:
    static constexpr float ZoomTolerance = 0.001f;
    static constexpr float SnapSeconds = 0.7f;
    static constexpr float ZoomSeconds = 0.5f;

    static void Describe(engine::TypeBuilder<MapScrollArea>& type);

    /// Cancels the gesture, inertia, a running snap and following, then moves to the clamped `value`: at once, or
    /// in 0.7 s (out-expo) after `delay` seconds.
    void SnapTo(const engine::Vector3& value, bool animate, float delay);
    /// Cancels the gesture and a running zoom; clamps `value`; within 0.001 of the present zoom nothing more; else
    /// sets it, or eases there in 0.5 s (out-cubic).
    void ZoomTo(float value, bool animate);
    /// Follows `target` + `offset` (ignored when null): closing in exponentially over `duration` seconds, then
    /// sitting on it until a snap, another follow, `CancelFollowing` or a drag.
    void Follow(engine::Transform* target, const engine::Vector3& offset, float duration);
    /// Without an offset there is nothing to follow: does nothing.
    void Follow(engine::Transform* target, float duration);
    void CancelFollowing();
    void ResetSnapping();
    void ResetZooming();
    bool IsFollowing() const { return _followAction != nullptr; }
    bool IsSnapping() const;

    void ResetAllActions() override;

protected:
    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    struct FollowAction {
        float Duration = 0.0f;
        engine::Ref<engine::Transform> Target;
        float Time = 0.0f;
        engine::Vector3 StartPos;
        engine::Vector3 Offset;
        void Update(MapScrollArea& scroll, float deltaTime);
    };

    engine::Tween _snapTween;
    engine::Tween _zoomTween;
    std::unique_ptr<FollowAction> _followAction;
};

} // namespace stowly::home
