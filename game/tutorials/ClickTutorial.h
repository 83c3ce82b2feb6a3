#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/Tutorial.h"

namespace engine {
class Image;
class ISprite;
class RectTransform;
class Transform;
} // namespace engine

namespace stowly {

/// Where the tapping hand points and how often it taps before it rests. Positions are points of the tutorial
/// overlay's surface.
struct ClickTutorialParams : Tutorial::BaseParams {
    int ClicksCount = 1;
    engine::Vector3 Offset; // added to the target's position before it is projected

    /// Whether the hand follows its target every frame.
    virtual bool IsTrackingEnabled() const = 0;
    /// The hand's point on the overlay surface now.
    virtual engine::Vector3 GetPosition() = 0;
};

/// The tutorial overlay's tapping hand: it presses on a point, `ClicksCount` times in a row, rests and starts again,
/// on real time, until hidden; a tracking binding keeps it on a moving target. Its object is the hand.
class ClickTutorial final : public TutorialOf<ClickTutorialParams> {
public:
    using Params = ClickTutorialParams;

    /// A world object seen through the game camera; the last known point once the object is gone.
    struct BindToObject final : Params {
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        engine::Vector3 GetPosition() override;
        engine::Ref<engine::Transform> Target;
        bool TrackingEnabled = true;
        engine::Vector3 _lastKnownPosition;
    };
    /// An interface object seen through the HUD canvas's camera; the last known point once it is gone.
    struct BindToUiObject final : Params {
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        engine::Vector3 GetPosition() override;
        engine::Ref<engine::Transform> Target;
        bool TrackingEnabled = true;
        engine::Vector3 _lastKnownPosition;
    };
    /// A fixed point of the HUD's world space; never tracks.
    struct BindToUiPosition final : Params {
        bool IsTrackingEnabled() const override { return false; }
        engine::Vector3 GetPosition() override;
        engine::Vector3 Position;
    };
    /// A fixed world point seen through the game camera; never tracks.
    struct BindToWorldPosition final : Params {
        bool IsTrackingEnabled() const override { return false; }
        engine::Vector3 GetPosition() override;
        engine::Vector3 Position;
    };

    static void Describe(engine::TypeBuilder<ClickTutorial>& type);

    /// The hand's rectangle, its own object's, taken on first use.
    engine::RectTransform* HandTransform();

    /// One press: down to `_pressScale` in `_pressTime`, held `_pressHoldTime`, back in `_pressTime`; then the rest.
    float PressScale() const { return _pressScale; }
    float PressTime() const { return _pressTime; }
    float PressHoldTime() const { return _pressHoldTime; }
    float NormalHoldTime() const { return _normalHoldTime; }
    /// Whether the pressed picture is shown now.
    bool IsPressed() const { return _pressed; }

protected:
    void ShowImpl() override;
    void HandleUpdate() override;

private:
    void ShowSprite(bool pressed);
    const engine::ISprite* LoadSprite(const std::string& path);

    engine::Ref<engine::Image> _image;
    std::string _handNormal; // sprite paths under the assets folder
    std::string _handPress;
    float _pressScale = 0.85f;
    float _pressTime = 0.1f;      // seconds
    float _pressHoldTime = 0.2f;  // seconds
    float _normalHoldTime = 1.0f; // seconds
    engine::Ref<engine::RectTransform> _handTransform;
    bool _pressed = false;
};

} // namespace stowly
