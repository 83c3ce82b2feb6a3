#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/effects/HandType.h"

namespace engine {
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class GameplayInputActions;

/// A drawn finger that follows the player's first touch, for recording promotional videos in development builds.
/// It waits inactive until the console enables it.
class HandForCreatives final : public engine::Component {
public:
    /// Stored as "hands" (one image per `HandType`, in order).
    static void Describe(engine::TypeBuilder<HandForCreatives>& type);

    HandForCreatives();
    ~HandForCreatives() override;

    /// Activates the hand of the scene, if any, with the look `type` (none when the list is shorter).
    static void EnableHand(HandType type);
    /// Deactivates the hand of the scene, if any.
    static void DisableHand();
    /// The hand of the scene, or null.
    static HandForCreatives* Instance() { return _instance.Get(); }

    /// The image that shows, or null.
    engine::Image* CurrentHand() const { return _currentHand.Get(); }

protected:
    void HandleStarted() override;
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    static constexpr float PressScale = 1.2f;
    static constexpr float AppearSeconds = 0.3f;
    static constexpr float VanishSeconds = 0.1f;
    static constexpr float DragLift = 60.0f;

    void Select(HandType type);
    void HideAllHands();
    void OnContactStarted();
    void OnContactEnded();
    void Follow(const engine::Vector2& screenPosition);

    static inline engine::Ref<HandForCreatives> _instance;

    std::vector<engine::Ref<engine::Image>> hands;
    std::unique_ptr<GameplayInputActions> _input;
    engine::Vector2 _screenSize;
    engine::Ref<engine::Image> _currentHand;
    bool _touchDetected = false;
};

} // namespace stowly
