#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/Tutorial.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace stowly {

/// Where the sliding hand starts and ends, as points of the tutorial overlay's surface.
struct SlideTutorialParams : Tutorial::BaseParams {
    virtual engine::Vector3 GetFromPoint() = 0;
    virtual engine::Vector3 GetToPoint() = 0;
};

/// The tutorial overlay's sliding hand: it fades in at one point, glides to another, fades out and pauses, over and
/// over on real time, until hidden. The two points are taken once when it starts: the slide does not follow moving
/// targets. The hand image sits on the tutorial's own object (its first image is taken when none is set).
class SlideTutorial final : public TutorialOf<SlideTutorialParams> {
public:
    using Params = SlideTutorialParams;

    /// One world object, from and to two offsets of its position; the last known points once it is gone.
    struct BindToObject final : Params {
        engine::Vector3 GetFromPoint() override;
        engine::Vector3 GetToPoint() override;
        engine::Ref<engine::Transform> Target;
        engine::Vector3 FromOffset;
        engine::Vector3 ToOffset;
        engine::Vector3 _lastKnownFrom;
        engine::Vector3 _lastKnownTo;
    };
    /// From one world object to another, each with its offset; last known points for a missing one.
    struct BindToObjectsPair final : Params {
        engine::Vector3 GetFromPoint() override;
        engine::Vector3 GetToPoint() override;
        engine::Ref<engine::Transform> Source;
        engine::Ref<engine::Transform> Destination;
        engine::Vector3 SourceOffset;
        engine::Vector3 DestinationOffset;
        engine::Vector3 _lastKnownFrom;
        engine::Vector3 _lastKnownTo;
    };
    /// Between two world points.
    struct BindToWorldPosition final : Params {
        engine::Vector3 GetFromPoint() override;
        engine::Vector3 GetToPoint() override;
        engine::Vector3 From;
        engine::Vector3 To;
    };

    static void Describe(engine::TypeBuilder<SlideTutorial>& type);

    /// Switches the hand's drawing on or off; the animation runs on either way.
    void SetHandVisibility(bool visible);
    bool HandVisible() const;

    /// Surface units per second, and the pause before the slide starts again (seconds).
    float HandMovementSpeed() const { return _handMovementSpeed; }
    float PauseIntervalBeforeRepeat() const { return _pauseIntervalBeforeRepeat; }
    /// Seconds of each fade.
    static constexpr float FadeTime = 0.2f;

protected:
    void ShowImpl() override;

private:
    engine::Ref<engine::Image> _handImage;
    float _handMovementSpeed = 600.0f;
    float _pauseIntervalBeforeRepeat = 2.0f;
};

} // namespace stowly
