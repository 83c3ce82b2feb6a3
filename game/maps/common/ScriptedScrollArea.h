#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/screens/scroll/CameraScrollArea.h"

namespace engine {
class Transform;
}

namespace stowly::maps {

/// What the city's and the house's camera scroll areas share: scripted motions on real time, an animated snap to a
/// point, an animated zoom and following a moving target. A finger drag ends them all. A snap ends a follow, a
/// follow ends a snap, and a zoom runs beside either.
class ScriptedScrollArea : public CameraScrollArea {
public:
    static constexpr float ZoomTolerance = 0.001f;
    static constexpr float SnapSeconds = 0.7f;
    static constexpr float ZoomSeconds = 0.5f;

    /// The camera scroll area's fields.
    static void Describe(engine::TypeBuilder<ScriptedScrollArea>& type);

    /// Cancels the gesture, inertia, a running snap and following, then moves to the clamped focus of `value` (see
    /// `SnapFocus`): at once, or in 0.7 s (out-expo) after `delay` seconds.
    void SnapTo(const engine::Vector3& value, bool animate, float delay);
    /// Cancels the gesture and a running zoom; clamps `value`; within 0.001 of the present zoom nothing more; else
    /// sets it, or eases there in 0.5 s (out-cubic).
    void ZoomTo(float value, bool animate);
    void CancelFollowing();
    void ResetSnapping();
    void ResetZooming();
    bool IsFollowing() const { return _followAction != nullptr; }
    bool IsSnapping() const;

    void ResetAllActions() override;

protected:
    /// The focus point that a snap to `value` aims at, before clamping: `value` itself.
    virtual engine::Vector3 SnapFocus(const engine::Vector3& value) const { return value; }
    /// Follows `target` + `offset` (ignored when null): closing in exponentially over `duration` seconds, then
    /// sitting on it until a snap, another follow, `CancelFollowing` or a drag.
    void FollowTarget(engine::Transform* target, const engine::Vector3& offset, float duration);

    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    struct FollowAction {
        float Duration = 0.0f;
        engine::Ref<engine::Transform> Target;
        float Time = 0.0f;
        engine::Vector3 StartPos;
        engine::Vector3 Offset;
        void Update(ScriptedScrollArea& scroll, float deltaTime);
    };

    engine::Tween _snapTween;
    engine::Tween _zoomTween;
    std::unique_ptr<FollowAction> _followAction;
};

} // namespace stowly::maps
