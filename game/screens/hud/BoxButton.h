#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class PointerEventData;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Box;
class GameplayTouchesBlocker;
class Stuff;

/// A moving box shown in the interface: its items come out at interface scale, and pressing on the last one that
/// came out starts dragging it into the room. A click on the box opens it. Main thread only.
class BoxButton final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
public:
    /// How much larger an item is drawn in the interface than in the room.
    static constexpr float InterfaceScale = 100.0f;

    static void Describe(engine::TypeBuilder<BoxButton>& type);

    /// Shows the button with `content` as the box's content holder and follows the box's items.
    void InitWithContent(engine::Transform& content);

    /// Starts dragging the box's last shown item, if any.
    void HandlePointerDown(engine::PointerEventData& data) override;
    /// Opens the box, unless the press started a drag.
    void HandlePointerClick(engine::PointerEventData& data) override;

private:
    Box* GetBox();
    GameplayTouchesBlocker* GetTouchesBlocker();
    void OnUnpacked(Box& box);
    void OnStuffStartShowing(Box& box, Stuff& stuff);
    void OnStuffSnapped(Stuff& stuff, bool playFeedbacks);
    void OnStuffFailedToSnap(Stuff& stuff);
    void UnsubscribeFrom(Stuff& stuff);
    void SetBlockerEnabled(bool enabled);

    engine::Ref<Box> _box;
    engine::Ref<GameplayTouchesBlocker> _touchesBlocker;
    bool _disableClick = false;
    engine::Vector3 _scaleBeforeDrag;
};

} // namespace stowly
