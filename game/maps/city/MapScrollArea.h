#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/screens/scroll/CameraScrollArea.h"

namespace engine {
class Transform;
}

namespace stowly::city {

/// The city camera's scroll area, with scripted motions on real time: an animated snap to a point, an animated zoom
/// and following a moving target. Any drag ends them.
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
    /// Follows `target` (ignored when null): closing in exponentially over `duration` seconds, then sitting on it
    /// for as long as the follow lasts.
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
        void Update(MapScrollArea& scroll, float deltaTime);
    };

    engine::Tween _snapTween;
    engine::Tween _zoomTween;
    std::unique_ptr<FollowAction> _followAction;
};

} // namespace stowly::city
