#pragma once

#include <functional>

#include "engine/async/Routine.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace stowly {
class PredefinedCustomerController;
}
namespace stowly::home {
class ConversationsController;
}

namespace stowly::city {

/// The first-visit introduction: the player character walks in, the intro conversation plays, the character walks
/// out and the callback runs once. The back button is swallowed meanwhile. Main thread only.
class IntroControl final : public engine::Component,
                           public engine::IPointerClickHandler,
                           public quillora::IBackButtonHandler {
public:
    static constexpr float MoveCustomerDuration = 0.5f;
    static constexpr float RotateCustomerDuration = 0.4f;
    static constexpr float WalkInDelay = 1.0f;

    /// "_inPoint", "_outPoint", "_conversationsController", "_customerScale".
    static void Describe(engine::TypeBuilder<IntroControl>& type);

    /// Keeps the canvas, initialises the conversations controller with it and deactivates.
    void Initialize(engine::Canvas* canvas);
    /// Plays the introduction; `callback` runs once at its end.
    void Show(std::function<void()> callback);
    bool IsShown() const;

    void HandlePointerClick(engine::PointerEventData& data) override;
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

protected:
    void HandleDestroyed() override;

private:
    static engine::Routine IntroRoutine(engine::Ref<IntroControl> self);
    engine::Sequence ShowPlayer();
    engine::Sequence HidePlayer();
    void Close();

    engine::Ref<engine::RectTransform> _inPoint;
    engine::Ref<engine::RectTransform> _outPoint;
    engine::Ref<home::ConversationsController> _conversationsController;
    float _customerScale = 1.0f;

    engine::Ref<engine::Canvas> _canvas;
    int _canvasSortingOrder = 0;
    std::function<void()> _callback;
    engine::Ref<PredefinedCustomerController> _customer;
    engine::Vector3 _inPosition;
    engine::Vector3 _centerPosition;
    engine::Vector3 _outPosition;
    bool _registered = false;
};

} // namespace stowly::city
